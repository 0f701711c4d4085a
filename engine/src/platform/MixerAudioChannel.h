#pragma once
// The sound device's one music channel through SDL_mixer.

#include <memory>

#include "engine/Audio.h"

namespace engine {

// Null when the device cannot be opened; the caller then stays silent.
std::unique_ptr<AudioChannel> openMixerAudioChannel();

}  // namespace engine
