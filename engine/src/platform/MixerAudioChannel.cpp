#include "platform/MixerAudioChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

class MixerAudioChannel : public AudioChannel {
 public:
  // Closing waits for the audio thread and SDL's device-watching thread; the desktop
  // abandons the channel at exit instead (Audio::abandonChannelAtExit).
  ~MixerAudioChannel() override {
    stop();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(const std::string& fullPath) override {
    // Music is one stream: whatever played before is cut off and its data freed.
    stop();
    if (fullPath.empty()) return;
    music_ = Mix_LoadMUS(fullPath.c_str());
    if (!music_) return;
    if (Mix_PlayMusic(music_, 0) != 0) {
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
  }

  void stop() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool isPlaying() const override { return music_ && Mix_PlayingMusic() != 0; }
  void pause() override {
    Mix_PauseMusic();
    paused_ = true;
  }
  void resume() override {
    Mix_ResumeMusic();
    paused_ = false;
  }
  bool isPaused() const override { return paused_; }

 private:
  Mix_Music* music_ = nullptr;  // owned; freed on stop and before the next play
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioChannel> openMixerAudioChannel() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    // Quitting waits a tenth of a second for SDL's device-watching thread, but left up
    // that thread would wake ten times a second for ever. The desktop opens the device
    // on a thread of its own, so nobody waits for this.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerAudioChannel>();
}

}  // namespace engine
