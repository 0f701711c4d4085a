#include "RecordingAudioChannel.h"

#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "Mp3Length.h"

namespace engine {

void RecordingAudioChannel::play(const std::string& fullPath) {
  // Callers pass lookup results; an empty one means the file was not found, and a real
  // device would play nothing either.
  if (fullPath.empty()) return;
  const double now = Director::shared().elapsedSeconds();
  events_.push_back({now, true, FileSystem::shared().relativeToRoot(fullPath)});
  playing_ = true;
  endsAt_ = now + mp3LengthSeconds(fullPath);
}

void RecordingAudioChannel::stop() {
  events_.push_back({Director::shared().elapsedSeconds(), false, ""});
  playing_ = false;
}

bool RecordingAudioChannel::isPlaying() const {
  return playing_ && Director::shared().elapsedSeconds() < endsAt_;
}

}  // namespace engine
