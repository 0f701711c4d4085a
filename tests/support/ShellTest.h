#pragma once
// The shell's screens on a small asset tree of their own: both string tables, a
// tappable picture for every button and a few sounds, so the tests depend on neither
// the art nor the recordings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMenu.h"
#include "shell/MenuLayer.h"
#include "core/Utils.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Scene.h"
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
    "logo/vela_black_blue_ru.png",     "logo/about_card.png",
};

inline std::string table(const std::string& language, const std::string& aboutTitle) {
  return "{\"SOUND_PREFIX_PATH\": \"" + language + "/\", \"SPLASHSCREEN_LOGO\": \"splashscreen/logo_" + language +
         ".png\", \"ABOUT_LOGO\": \"logo/vela_black_blue" + (language == "en" ? "" : "_" + language) +
         ".png\", \"ABOUT_TITLE_PATH\": \"font/about_title_" + language + "/font.fnt\", \"ABOUT_TITLE\": \"" +
         aboutTitle + "\", \"ABOUT_NAME_AND_VERSION\": \"" + aboutTitle + " 0.1\", \"ABOUT_TEXT\": \"text " + language +
         "\", \"CORNER_BUTTON\": \"grown-ups " + language + "\"}\n";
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

  // Leaves the screen on show while "task.mp3" plays, by the Back key or by the home
  // button of the in-game menu found under menuRoot, and checks what both must do: stop
  // the sound at once and slide a new main menu in from the left.
  void expectLeavingByHomeOrBackReturnsToTheMenu(bool home, engine::Node* menuRoot = nullptr) {
    engine::Audio::clearRecordedEvents();
    Utils::playSound("task.mp3");
    if (home) {
      tap(test_support::find(GameMenu::kArrowTag, menuRoot));
      settle();
      tap(test_support::find(GameMenu::kHomeTag, menuRoot), 0.9f, 0.9f);  // the test pictures overlap in the middle
    } else {
      runner->pressBack();
    }
    EXPECT_EQ(test_support::soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3", "stop"}));
    runner->step();
    auto* slide = dynamic_cast<engine::SlideInTransition*>(engine::Director::shared().runningScene());
    ASSERT_NE(slide, nullptr);
    EXPECT_NE(test_support::find<MenuLayer>(engine::Node::kNoTag, slide->incoming()), nullptr);
    EXPECT_LT(slide->incoming()->convertToWorld(engine::Vec2(0, 0)).x, 0);
    settle();
    EXPECT_NE(onScreen<MenuLayer>(), nullptr);
    EXPECT_FALSE(runner->ended());
  }

  test_support::TemporaryAssetRoot assets;  // outlives the runner, which the base drops first
};

}  // namespace shell_test
