#pragma once
// One long-sound channel: playing a file stops whatever played before.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioChannel {
 public:
  virtual ~AudioChannel() = default;
  virtual void play(const std::string& fullPath) = 0;  // once, not looping; a bad file plays nothing
  virtual void stop() = 0;  // stops and frees the sound's data
  virtual bool isPlaying() const = 0;
  // While the application is in the background the sound holds where it is.
  virtual void pause() {}
  virtual void resume() {}
  virtual bool isPaused() const { return false; }
  // Waits until the channel can play (a device opened in the background).
  virtual void finishOpening() {}
};

// What a recording channel heard: for headless runs and tests.
struct SoundEvent {
  double time = 0;  // frame clock seconds
  bool isPlay = false;  // false: stop
  std::string path;  // relative to the asset root; empty for a stop
};

class Audio {
 public:
  static AudioChannel& channel();
  static void setChannel(std::unique_ptr<AudioChannel> channel);
  // Installs a channel that plays nothing and remembers every call.
  static void useRecordingChannel();
  // Opens the sound device and installs its channel; false, with a silent channel
  // installed, when no device opens (no sound card, no audio driver).
  static bool useDeviceChannel();
  // The same, with the device opened on a thread of its own, so start-up does not wait
  // for it: sounds asked for before it is open wait for the opening, then play.
  static void useDeviceChannelOpenedInBackground();
  // At process exit: stops the sound and leaves the device (or its opening, still under
  // way) to end with the process, since closing it waits a tenth of a second for the
  // audio thread. Silence follows.
  static void abandonChannelAtExit();
  // The recorded events; empty unless the recording channel is in use.
  static const std::vector<SoundEvent>& recordedEvents();
  static void clearRecordedEvents();
  // How long the MP3 file at fullPath plays, in seconds; 0 when it cannot be read.
  static double lengthSeconds(const std::string& fullPath);
};

}  // namespace engine
