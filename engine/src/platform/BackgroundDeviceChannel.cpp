#include "platform/BackgroundDeviceChannel.h"

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/MixerAudioChannel.h"

namespace engine {

namespace {

// What the opening thread hands over; shared, so that a channel abandoned at exit
// does not leave the thread writing into freed memory.
struct Opening {
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  std::unique_ptr<AudioChannel> device;  // null when no device opened
};

class BackgroundDeviceChannel : public AudioChannel {
 public:
  BackgroundDeviceChannel() : opening_(std::make_shared<Opening>()) {
    // Detached: a program that ends at once must not wait for a device (or for SDL to
    // give up on one, which takes a tenth of a second).
    std::thread([opening = opening_] {
      std::unique_ptr<AudioChannel> device = openMixerAudioChannel();
      std::lock_guard<std::mutex> guard(opening->lock);
      opening->device = std::move(device);
      opening->done = true;
      opening->finished.notify_all();
      SDL_TLSCleanup();  // SDL keeps an error text per thread; this thread ends here
    }).detach();
  }

  // Closing the device must follow its opening.
  ~BackgroundDeviceChannel() override {
    device();
    std::lock_guard<std::mutex> guard(opening_->lock);
    opening_->device.reset();
  }

  void play(const std::string& fullPath) override {
    if (AudioChannel* opened = device()) opened->play(fullPath);
  }

  void stop() override {
    // Nothing can play before the device is open, so there is nothing to wait for.
    if (AudioChannel* opened = deviceIfOpen()) opened->stop();
  }

  bool isPlaying() const override {
    AudioChannel* opened = deviceIfOpen();
    return opened && opened->isPlaying();
  }

  void pause() override {
    if (AudioChannel* opened = deviceIfOpen()) opened->pause();
  }

  void resume() override {
    if (AudioChannel* opened = deviceIfOpen()) opened->resume();
  }

  bool isPaused() const override {
    AudioChannel* opened = deviceIfOpen();
    return opened && opened->isPaused();
  }

  void finishOpening() override { device(); }

 private:
  // Waits for the opening when it is still under way; null when no device opened.
  AudioChannel* device() {
    std::unique_lock<std::mutex> guard(opening_->lock);
    opening_->finished.wait(guard, [this] { return opening_->done; });
    return opening_->device.get();
  }

  AudioChannel* deviceIfOpen() const {
    std::lock_guard<std::mutex> guard(opening_->lock);
    return opening_->done ? opening_->device.get() : nullptr;
  }

  std::shared_ptr<Opening> opening_;
};

}  // namespace

std::unique_ptr<AudioChannel> openDeviceChannelInBackground() { return std::make_unique<BackgroundDeviceChannel>(); }

}  // namespace engine
