// The desktop's sound device: SDL_mixer's music channel.
#include "engine/Audio.h"
#include "platform/BackgroundDeviceChannel.h"
#include "platform/MixerAudioChannel.h"

namespace engine {

bool Audio::useDeviceChannel() {
  std::unique_ptr<AudioChannel> device = openMixerAudioChannel();
  bool opened = device != nullptr;
  setChannel(std::move(device));
  return opened;
}

void Audio::useDeviceChannelOpenedInBackground() { setChannel(openDeviceChannelInBackground()); }

}  // namespace engine
