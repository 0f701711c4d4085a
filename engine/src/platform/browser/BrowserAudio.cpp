// The browser's sound: Web Audio decodes the MP3 itself and plays one voice at a time.
// Browsers start audio only after a gesture. A sound asked for before the first tap waits
// (and counts as playing) until that tap, then plays from its start; a later one takes its
// place and a stop drops it, so the task a child must hear is the one heard.
#include <emscripten.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"

namespace engine {

namespace {

EM_JS(void, js_audioPlay, (const char* url, const char* logged, double time), {
  Module.engineAudio.play(UTF8ToString(url), UTF8ToString(logged), time);
});
EM_JS(void, js_audioStop, (), { Module.engineAudio.stop(); });
EM_JS(int, js_audioIsPlaying, (), { return Module.engineAudio.isPlaying() ? 1 : 0; });
EM_JS(void, js_audioPause, (), { Module.engineAudio.pause(); });
EM_JS(void, js_audioResume, (), { Module.engineAudio.resume(); });

class WebAudioChannel : public AudioChannel {
 public:
  void play(const std::string& fullPath) override {
    paused_ = false;
    const std::string relative = FileSystem::shared().relativeToRoot(fullPath);
    // The page's address of the file: the asset tree sits at the site's assets/.
    js_audioPlay(("assets/" + relative).c_str(), relative.c_str(), Director::shared().elapsedSeconds());
  }
  void stop() override {
    paused_ = false;
    js_audioStop();
  }
  bool isPlaying() const override { return js_audioIsPlaying() != 0; }
  void pause() override {
    paused_ = true;
    js_audioPause();
  }
  void resume() override {
    paused_ = false;
    js_audioResume();
  }
  bool isPaused() const override { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace

bool Audio::useDeviceChannel() {
  setChannel(std::make_unique<WebAudioChannel>());
  return true;
}

void Audio::useDeviceChannelOpenedInBackground() { useDeviceChannel(); }

}  // namespace engine
