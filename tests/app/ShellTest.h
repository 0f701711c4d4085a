#pragma once
// The shell's screens on a small asset tree of their own: both string tables, a
// tappable picture for every button and a few sounds, so the tests depend on neither
// the art nor the recordings.

#include <string>

#include "support/GameTestSupport.h"

namespace shell_test {

inline const char* const kPictures[] = {
    "splashscreen/splash_no_logo.png", "splashscreen/logo_en.png",   "splashscreen/logo_ru.png",
    "menu/background.png",             "menu/main_button_1.png",     "menu/main_button_1_push.png",
    "menu/main_button_2.png",          "menu/main_button_2_push.png", "menu/main_button_3.png",
    "menu/main_button_3_push.png",     "menu/main_button_1_1.png",   "menu/main_button_1_1_push.png",
    "menu/main_button_1_2.png",        "menu/main_button_1_2_push.png", "menu/main_button_1_3.png",
    "menu/main_button_1_3_push.png",   "menu/main_button_2_1.png",   "menu/main_button_2_1_push.png",
    "menu/main_button_2_2.png",        "menu/main_button_2_2_push.png", "menu/main_button_2_3.png",
    "menu/main_button_2_3_push.png",   "menu/button_about.png",      "menu/button_about_pressed.png",
    "menu/en.png",                     "menu/en_press.png",          "menu/ru.png",
    "menu/ru_press.png",               "menu/panel.png",             "gamemenu/arrow.png",
    "gamemenu/arrow_back.png",         "gamemenu/panel_background.png",
    "gamemenu/panel_sound_bigger_canvas.png", "gamemenu/panel_no_sound_bigger_canvas.png",
    "gamemenu/panel_home_bigger_canvas.png",  "gamemenu/bar_language-eng.png",
    "gamemenu/bar_language-ru.png",    "games/background.png",       "logo/vela_black_blue.png",
};

inline std::string table(const std::string& language, const std::string& aboutTitle) {
  return "{\"SOUND_PREFIX_PATH\": \"" + language + "/\", \"SPLASHSCREEN_LOGO\": \"splashscreen/logo_" + language +
         ".png\", \"ABOUT_TITLE_PATH\": \"font/about_title_" + language + "/font.fnt\", \"ABOUT_TITLE\": \"" +
         aboutTitle + "\", \"ABOUT_TEXT\": \"text " + language + "\"}\n";
}

class ShellTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    assets.write("json/en.json", table("en", "About"));
    assets.write("json/ru.json", table("ru", "Ob igre"));
    for (const char* picture : kPictures) assets.writePicture(picture);
    for (const char* language : {"en", "ru"}) {
      assets.write(std::string("sounds/") + language + "/task.mp3", "");
      assets.write(std::string("sounds/") + language + "/phrases/correct/molodec.mp3", "");
    }
  }

  // The first node of class T on screen.
  template <class T>
  T* onScreen() { return test_support::find<T>(); }

  test_support::TemporaryAssetRoot assets;  // outlives the runner, which the base drops first
};

}  // namespace shell_test
