#include "RecordingAudioChannel.h"

#include "engine/Director.h"
#include "engine/FileSystem.h"

namespace engine {

void RecordingAudioChannel::play(const std::string& fullPath) {
  // Callers pass lookup results; an empty one means the file was not found, and a real
  // device would play nothing either.
  if (fullPath.empty()) return;
  events_.push_back({Director::shared().elapsedSeconds(), true, FileSystem::shared().relativeToRoot(fullPath)});
  playing_ = true;
}

void RecordingAudioChannel::stop() {
  events_.push_back({Director::shared().elapsedSeconds(), false, ""});
  playing_ = false;
}

}  // namespace engine
