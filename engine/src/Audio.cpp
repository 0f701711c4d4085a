/*
 * Keeps the process's one audio channel and swaps it on request. The state is built on first use
 * with a silent channel, and a null channel is replaced by a silent one, so channel() can hand out
 * a reference without a check. A second pointer marks the channel when it is the recording one,
 * and the recorded events are read through it.
 */
#include "engine/Audio.h"

#include "Mp3Length.h"
#include "RecordingAudioChannel.h"

namespace engine {

namespace {

class SilentAudioChannel : public AudioChannel {
 public:
  void play(const std::string&) override {}
  void stop() override {}
  bool isPlaying() const override { return false; }
};

struct AudioState {
  std::unique_ptr<AudioChannel> channel = std::make_unique<SilentAudioChannel>();
  RecordingAudioChannel* recording = nullptr;  // the installed channel when it records
};

AudioState& state() {
  static AudioState instance;
  return instance;
}

}  // namespace

AudioChannel& Audio::channel() { return *state().channel; }

void Audio::setChannel(std::unique_ptr<AudioChannel> channel) {
  AudioState& s = state();
  // The order matters: the old channel is stopped while it still exists, and recording is cleared
  // because it may point into the channel destroyed by the assignment below.
  if (s.channel) s.channel->stop();
  s.recording = nullptr;
  s.channel = channel ? std::move(channel) : std::make_unique<SilentAudioChannel>();
}

void Audio::useRecordingChannel() {
  auto recording = std::make_unique<RecordingAudioChannel>();
  RecordingAudioChannel* raw = recording.get();
  setChannel(std::move(recording));
  // Set only after setChannel(), which clears this pointer.
  state().recording = raw;
}

const std::vector<SoundEvent>& Audio::recordedEvents() {
  static const std::vector<SoundEvent> none;
  return state().recording ? state().recording->events() : none;
}

void Audio::clearRecordedEvents() {
  if (state().recording) state().recording->clear();
}

double Audio::lengthSeconds(const std::string& fullPath) { return mp3LengthSeconds(fullPath); }

}  // namespace engine

namespace engine {

void Audio::abandonChannelAtExit() {
  AudioState& s = state();
  s.channel->stop();
  s.recording = nullptr;
  s.channel.release();  // deliberately never closed: the process is ending
  // release() left the slot null, and channel() dereferences it unchecked.
  s.channel = std::make_unique<SilentAudioChannel>();
}

}  // namespace engine
