#include "platform/BackgroundDeviceChannel.h"

#include <future>

#include "platform/MixerAudioChannel.h"

namespace engine {

namespace {

class BackgroundDeviceChannel : public AudioChannel {
 public:
  BackgroundDeviceChannel() : opening_(std::async(std::launch::async, openMixerAudioChannel)) {}

  // The opening must be over before the device (or SDL) is closed.
  ~BackgroundDeviceChannel() override { device(); }

  void play(const std::string& fullPath) override {
    if (AudioChannel* opened = device()) opened->play(fullPath);
  }

  void stop() override {
    // Nothing can play before the device is open, so there is nothing to wait for.
    if (!isOpen()) return;
    if (AudioChannel* opened = device()) opened->stop();
  }

  bool isPlaying() const override { return isOpen() && device_ && device_->isPlaying(); }

  void finishOpening() override { device(); }

 private:
  bool isOpen() const {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      device_ = opening_.get();
    }
    return !opening_.valid();
  }

  // Waits for the opening when it is still under way; null when no device opened.
  AudioChannel* device() {
    if (opening_.valid()) device_ = opening_.get();
    return device_.get();
  }

  // Both change on the main thread only, also from the const isPlaying.
  mutable std::future<std::unique_ptr<AudioChannel>> opening_;
  mutable std::unique_ptr<AudioChannel> device_;
};

}  // namespace

std::unique_ptr<AudioChannel> openDeviceChannelInBackground() { return std::make_unique<BackgroundDeviceChannel>(); }

}  // namespace engine
