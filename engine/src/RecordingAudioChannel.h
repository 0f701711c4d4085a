#pragma once
// A channel that plays nothing and remembers every play and stop, with the frame time
// and the asset-relative path, for headless runs and tests.

#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine {

class RecordingAudioChannel : public AudioChannel {
 public:
  void play(const std::string& fullPath) override;
  void stop() override;
  // From a play until the sound's own length has passed on the frame clock, or a stop.
  bool isPlaying() const override;
  // The frame clock stands still in the background, so a pause needs no time of its own.
  void pause() override { paused_ = true; }
  void resume() override { paused_ = false; }
  bool isPaused() const override { return paused_; }
  const std::vector<SoundEvent>& events() const { return events_; }
  void clear() { events_.clear(); }

 private:
  std::vector<SoundEvent> events_;
  bool playing_ = false;  // from a play until a stop
  bool paused_ = false;
  double endsAt_ = 0;     // frame clock seconds when the sound would end by itself
};

}  // namespace engine
