#include "platform/MixerAudioChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
#include <type_traits>

#include "engine/LaunchDescription.h"

namespace engine {

namespace {

// SDL_mixer is opened when the device is, on the thread that opens it: linked, it and
// the libraries it brings (MIDI synthesis among them) would load before the first frame.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct Mixer {
  decltype(&Mix_Init) init;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_LoadMUS) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
  decltype(&Mix_PauseMusic) pauseMusic;
  decltype(&Mix_ResumeMusic) resumeMusic;
};

// Null when the library or one of its functions is missing (said once); it stays loaded.
const Mixer* loadMixer() {
  static const Mixer* const loaded = []() -> const Mixer* {
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    static Mixer mixer;
    bool found = library != nullptr;
    const auto bind = [&](auto& function, const char* name) {
      if (!found) return;
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      found = function != nullptr;
    };
    bind(mixer.init, "Mix_Init");
    bind(mixer.quit, "Mix_Quit");
    bind(mixer.openAudio, "Mix_OpenAudio");
    bind(mixer.closeAudio, "Mix_CloseAudio");
    bind(mixer.loadMusic, "Mix_LoadMUS");
    bind(mixer.freeMusic, "Mix_FreeMusic");
    bind(mixer.playMusic, "Mix_PlayMusic");
    bind(mixer.haltMusic, "Mix_HaltMusic");
    bind(mixer.playingMusic, "Mix_PlayingMusic");
    bind(mixer.pauseMusic, "Mix_PauseMusic");
    bind(mixer.resumeMusic, "Mix_ResumeMusic");
    if (!found) {
      printMessageLine(std::string("no sound: ") + kMixerLibrary + " cannot be loaded");
      return nullptr;
    }
    return &mixer;
  }();
  return loaded;
}

class MixerAudioChannel : public AudioChannel {
 public:
  explicit MixerAudioChannel(const Mixer& mixer) : mix_(mixer) {}

  // Closing waits for the audio thread and SDL's device-watching thread; the desktop
  // abandons the channel at exit instead (Audio::abandonChannelAtExit).
  ~MixerAudioChannel() override {
    stop();
    mix_.closeAudio();
    mix_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(const std::string& fullPath) override {
    // Music is one stream: whatever played before is cut off and its data freed.
    stop();
    if (fullPath.empty()) return;
    music_ = mix_.loadMusic(fullPath.c_str());
    if (!music_) return;
    if (mix_.playMusic(music_, 0) != 0) {
      mix_.freeMusic(music_);
      music_ = nullptr;
    }
  }

  void stop() override {
    if (!music_) return;
    mix_.haltMusic();
    mix_.freeMusic(music_);
    music_ = nullptr;
  }

  bool isPlaying() const override { return music_ && mix_.playingMusic() != 0; }
  void pause() override {
    mix_.pauseMusic();
    paused_ = true;
  }
  void resume() override {
    mix_.resumeMusic();
    paused_ = false;
  }
  bool isPaused() const override { return paused_; }

 private:
  const Mixer& mix_;
  Mix_Music* music_ = nullptr;  // owned; freed on stop and before the next play
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioChannel> openMixerAudioChannel() {
  const Mixer* mixer = loadMixer();
  if (!mixer) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  mixer->init(MIX_INIT_MP3);
  if (mixer->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    // Quitting waits a tenth of a second for SDL's device-watching thread, but left up
    // that thread would wake ten times a second for ever. The desktop opens the device
    // on a thread of its own, so nobody waits for this.
    mixer->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerAudioChannel>(*mixer);
}

}  // namespace engine
