#pragma once
// The sound device's channel, opened on a thread of its own: opening a device (or
// failing to, with no sound card) takes a tenth of a second that the first frame
// should not wait for.

#include <memory>

#include "engine/Audio.h"

namespace engine {

std::unique_ptr<AudioChannel> openDeviceChannelInBackground();

}  // namespace engine
