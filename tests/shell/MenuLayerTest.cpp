// The main menu: its panels, the tap guard while the main buttons fade, Back, the
// language button and the ways out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenTable.h"
#include "core/Settings.h"
#include "engine/ImageButton.h"
#include "engine/Sprite.h"
#include "games/GameMapLayer.h"
#include "shell/AboutLayer.h"
#include "shell/MenuLayer.h"
#include "shell/SubMenuPanel.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;

// Drives the main menu through real taps and the Back key, then looks at the panels, the buttons'
// opacities and the screen that results. The fixture waits for the menu and keeps a pointer to it,
// so that tests can tell whether that same menu is still there. Buttons are found by the picture
// they show and panels by a section button inside them. Two table-driven suites cover taps at
// different intervals and Back in different states; the remaining tests cover the language button
// and the ways to other screens.
class MenuLayerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    launchToMenu();
    menu = onScreen<MenuLayer>();
    // A fatal failure here keeps the test body from running, so tests may use menu without
    // checking it.
    ASSERT_NE(menu, nullptr);
  }

  engine::ImageButton* buttonShowing(const std::string& picture) {
    auto found = test_support::findAll<engine::ImageButton>([&](engine::ImageButton* button) {
      return button->normalImage() && button->normalImage()->picturePath() == picture;
    });
    // Two buttons with the same picture give null, just as none does, so a test never acts on an
    // arbitrary one of them.
    return found.size() == 1 ? found.front() : nullptr;
  }
  engine::ImageButton* mainButton(int number) {
    return buttonShowing("menu/main_button_" + std::to_string(number) + ".png");
  }
  // The panel that holds the section button with tag.
  SubMenuPanel* panelOf(int tag) {
    // Climbs from the section button through its parents to the nearest panel; an unknown tag or a
    // button outside a panel gives null.
    for (engine::Node* node = test_support::find(tag); node; node = node->parent()) {
      if (auto* panel = dynamic_cast<SubMenuPanel*>(node)) return panel;
    }
    return nullptr;
  }
  std::vector<int> mainOpacities() {
    return {mainButton(1)->opacity(), mainButton(2)->opacity(), mainButton(3)->opacity()};
  }

  MenuLayer* menu = nullptr;
};

struct PanelCase {
  const char* name;
  std::vector<int> taps;  // main buttons tapped, one after another
  // A panel fades in over 0.2 s, so the cases use 0.3 for a tap after the fade and 0.1 for one
  // during it.
  double gap;             // seconds between the taps
  bool countShowing, mathShowing;
  std::vector<int> opacities;  // of the three main buttons once all fades are done
};

class MenuPanels : public MenuLayerTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(MenuPanels, OpenCloseAndIgnoreTapsDuringFades) {
  const PanelCase& c = GetParam();
  // The gap comes before each tap but the first. With taps {2, 1, 1} and gap 0.3, arithmetic
  // opens, counting replaces it, and the last tap closes counting, leaving the three buttons at
  // 255.
  for (size_t i = 0; i < c.taps.size(); ++i) {
    if (i > 0) runner->advance(c.gap);
    tap(mainButton(c.taps[i]));
  }
  settle();

  EXPECT_EQ(panelOf(ScreenTable::kLearnNumbers)->isShowing(), c.countShowing);
  EXPECT_EQ(panelOf(ScreenTable::kLearnAddition)->isShowing(), c.mathShowing);
  // isShowing() is the panel's own answer, while isShown() looks at the node on screen; the two
  // must agree once the fades are over.
  EXPECT_EQ(test_support::isShown(panelOf(ScreenTable::kLearnNumbers)), c.countShowing);
  EXPECT_EQ(test_support::isShown(panelOf(ScreenTable::kLearnAddition)), c.mathShowing);
  EXPECT_EQ(mainOpacities(), c.opacities);
  EXPECT_EQ(onScreen<MenuLayer>(), menu);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MenuPanels,
    ::testing::Values(PanelCase{"CountingOpens", {1}, 0, true, false, {255, 128, 128}},
                      PanelCase{"ArithmeticOpens", {2}, 0, false, true, {128, 255, 128}},
                      PanelCase{"SecondTapCloses", {1, 1}, 0.3, false, false, {255, 255, 255}},
                      PanelCase{"OtherButtonSwitchesPanels", {1, 2}, 0.3, false, true, {128, 255, 128}},
                      PanelCase{"QuickSecondTapIgnored", {1, 1}, 0.1, true, false, {255, 128, 128}},
                      PanelCase{"QuickSwitchIgnored", {1, 2}, 0.1, true, false, {255, 128, 128}},
                      PanelCase{"ThreeSlowTaps", {2, 1, 1}, 0.3, false, false, {255, 255, 255}}),
    CaseName());

struct BackCase {
  const char* name;
  // Zero also skips the wait in backAfter, so Back is then pressed on the untouched menu.
  int openedWith;  // main button tapped first, 0 for none
  bool ends;
  // The default lets the fade finish; the case with 0.1 presses Back halfway through it.
  double backAfter = 0.5;  // seconds from the tap to Back; a panel fades in over 0.2 s
};

class MenuBack : public MenuLayerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(MenuBack, ClosesAnOpenPanelOrEndsTheApplication) {
  if (GetParam().openedWith) {
    tap(mainButton(GetParam().openedWith));
    runner->advance(GetParam().backAfter);
  }
  runner->pressBack();
  settle();

  // Back is used up by an open panel, even one still fading in, and ends the application only when
  // no panel is open.
  EXPECT_EQ(runner->ended(), GetParam().ends);
  EXPECT_FALSE(panelOf(ScreenTable::kLearnNumbers)->isShowing());
  EXPECT_FALSE(panelOf(ScreenTable::kLearnAddition)->isShowing());
  EXPECT_FALSE(test_support::isShown(panelOf(ScreenTable::kLearnNumbers)));
  EXPECT_FALSE(test_support::isShown(panelOf(ScreenTable::kLearnAddition)));
  // Closing a panel must bring the dimmed buttons back from 128 to 255, also when Back interrupts
  // their fade.
  EXPECT_EQ(mainOpacities(), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(onScreen<MenuLayer>(), menu);
}

INSTANTIATE_TEST_SUITE_P(Panels, MenuBack,
                         ::testing::Values(BackCase{"NoPanel", 0, true}, BackCase{"CountingPanel", 1, false},
                                           BackCase{"ArithmeticPanel", 2, false},
                                           BackCase{"PanelStillFadingIn", 1, false, 0.1}),
                         CaseName());

TEST_F(MenuLayerTest, LanguageButtonShowsTheLanguageNowInUse) {
  struct Step {
    Local language;
    const char *normal, *pressed;
  };
  // The button is looked up once and the pointer kept, since after the first tap it no longer
  // shows this picture.
  engine::ImageButton* language = buttonShowing("menu/en.png");
  ASSERT_NE(language, nullptr);
  // The steps depend on their order: the first tap goes from English to Russian, the second back
  // again.
  for (const Step& step : {Step{Local::Russian, "menu/ru.png", "menu/ru_press.png"},
                           Step{Local::English, "menu/en.png", "menu/en_press.png"}}) {
    tap(language);
    EXPECT_EQ(Settings::getCurrentLocal(), step.language);
    EXPECT_EQ(language->normalImage()->picturePath(), step.normal);
    EXPECT_EQ(language->pressedImage()->picturePath(), step.pressed);
  }
}

TEST_F(MenuLayerTest, AboutButtonOpensTheAboutScreenEvenWithAPanelOpen) {
  tap(mainButton(1));
  settle();
  tap(buttonShowing("menu/button_about.png"));
  settle();
  EXPECT_NE(onScreen<AboutLayer>(), nullptr);
}

TEST_F(MenuLayerTest, GamesButtonStartsTheGamesAtOnce) {
  tap(mainButton(2));
  // A single step leaves the fade from the first tap still running, when a tap on another panel's
  // button would be ignored.
  runner->step();
  tap(mainButton(3));  // no tap guard for the games
  settle();
  EXPECT_NE(onScreen<GameMapLayer>(), nullptr);
}

}  // namespace
