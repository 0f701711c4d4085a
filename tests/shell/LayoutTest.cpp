// Where the shell's screens put their pieces: fractions of the visible size, so that a
// wide, a narrow and a small screen all lay out from what is visible, never from the
// nominal design width.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameMenu.h"
#include "core/LocalizationManager.h"
#include "core/ScreenTable.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shell/AboutLayer.h"
#include "shell/MenuLayer.h"
#include "shell/SplashscreenLayer.h"
#include "shell/SubMenuPanel.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;
using test_support::TemporaryAssetRoot;

const float kPictureW = TemporaryAssetRoot::kPictureWidth, kPictureH = TemporaryAssetRoot::kPictureHeight;

struct Screen {
  const char* name;
  int width, height;  // device pixels
};

class ShellLayout : public ShellTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(launch(GetParam().width, GetParam().height));
    visible = engine::Director::shared().visibleSize();
  }

  // How a picture of the test tree is scaled to cover the visible area.
  float coverScale() const { return std::max(visible.width / kPictureW, visible.height / kPictureH); }

  engine::Sprite* sprite(const std::string& picture) {
    // The pictures of buttons are not pieces of their own.
    auto found = test_support::findAll<engine::Sprite>([&](engine::Sprite* s) {
      return s->picturePath() == picture && !dynamic_cast<engine::ImageButton*>(s->parent());
    });
    return found.size() == 1 ? found.front() : nullptr;
  }
  engine::ImageButton* button(const std::string& picture) {
    auto found = test_support::findAll<engine::ImageButton>([&](engine::ImageButton* button) {
      return button->normalImage() && button->normalImage()->picturePath() == picture;
    });
    return found.size() == 1 ? found.front() : nullptr;
  }
  engine::Label* label(const std::string& text) {
    auto found = test_support::findAll<engine::Label>([&](engine::Label* label) { return label->text() == text; });
    return found.size() == 1 ? found.front() : nullptr;
  }

  // The node's centre sits at (fx, fy) of the visible size, give or take dx design units.
  void expectCentredAt(const engine::Node* node, float fx, float fy, float dx = 0) {
    ASSERT_NE(node, nullptr);
    engine::Vec2 centre = test_support::worldCentre(node);
    EXPECT_NEAR(centre.x, fx * visible.width + dx, 0.05f);
    EXPECT_NEAR(centre.y, fy * visible.height, 0.05f);
  }

  engine::Size visible;
};

TEST_P(ShellLayout, SplashCoversTheScreenWithTheLogoAboveTheMiddle) {
  engine::Sprite* splash = sprite("splashscreen/splash_no_logo.png");
  engine::Sprite* logo = sprite("splashscreen/logo_en.png");
  expectCentredAt(splash, 0.5f, 0.5f);
  expectCentredAt(logo, 0.5f, 0.57f);
  EXPECT_FLOAT_EQ(splash->scale(), coverScale());
  EXPECT_FLOAT_EQ(logo->scale(), 0.95f * coverScale());
  EXPECT_LT(splash->zOrder(), logo->zOrder());
}

TEST_P(ShellLayout, MenuRowsAndPanelsSitAtTheirFractions) {
  runner->advanceTo(3.5);
  ASSERT_NE(onScreen<MenuLayer>(), nullptr);

  engine::Sprite* background = sprite("menu/background.png");
  expectCentredAt(background, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(background->scale(), coverScale());

  // Three buttons 160 wide, 30 apart, centred on the main row's place.
  expectCentredAt(button("menu/main_button_1.png"), 0.5f, 0.75f, -190);
  expectCentredAt(button("menu/main_button_2.png"), 0.5f, 0.75f, 0);
  expectCentredAt(button("menu/main_button_3.png"), 0.5f, 0.75f, 190);
  // Two buttons 40 apart on the bottom row.
  expectCentredAt(button("menu/button_about.png"), 0.73f, 0.1f, -100);
  expectCentredAt(button("menu/en.png"), 0.73f, 0.1f, 100);

  for (int firstTag : {ScreenTable::kLearnNumbers, ScreenTable::kLearnAddition}) {
    SubMenuPanel* panel = dynamic_cast<SubMenuPanel*>(test_support::find(firstTag)->parent()->parent());
    ASSERT_NE(panel, nullptr);
    expectCentredAt(panel, 0.5f, 0.38f);
    // Section buttons 160 wide, 20 apart, centred on the panel.
    expectCentredAt(test_support::find(firstTag), 0.5f, 0.38f, -180);
    expectCentredAt(test_support::find(firstTag + 1), 0.5f, 0.38f, 0);
    expectCentredAt(test_support::find(firstTag + 2), 0.5f, 0.38f, 180);
    EXPECT_GT(panel->zOrder(), background->zOrder());
  }
}

TEST_P(ShellLayout, AboutPiecesSitAtTheirFractionsUnderTheMenu) {
  show(AboutLayer::create());
  struct Piece {
    engine::Node* node;
    float fx, fy, scale;
  };
  engine::Sprite* background = sprite("games/background.png");
  ASSERT_NE(background, nullptr);
  EXPECT_FLOAT_EQ(background->scale(), coverScale());
  EXPECT_EQ(background->opacity(), 150);
  const Piece pieces[] = {
      {background, 0.5f, 0.5f, coverScale()},
      {label("About"), 0.5f, 0.85f, 0.5f},
      {label("text en"), 0.5f, 0.5f, 0.7f},
      {sprite("logo/vela_black_blue.png"), 0.25f, 0.1f, 0.5f},
      {label("About 0.1"), 0.8f, 0.1f, 0.6f},
  };
  int lastZ = 0;
  for (const Piece& piece : pieces) {
    expectCentredAt(piece.node, piece.fx, piece.fy);
    if (!piece.node) continue;
    EXPECT_FLOAT_EQ(piece.node->scale(), piece.scale);
    EXPECT_GE(piece.node->zOrder(), lastZ);
    lastZ = piece.node->zOrder();
  }
  GameMenu* menu = onScreen<GameMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_GT(menu->zOrder(), lastZ);
  EXPECT_EQ(menu->parent()->children().back(), menu);

  // The text stands on a light card that holds it whole, beneath it and over the scene.
  engine::Sprite* card = sprite("logo/about_card.png");
  engine::Label* text = label("text en");
  ASSERT_NE(card, nullptr);
  ASSERT_NE(text, nullptr);
  const engine::Rect words = text->boundingBox(), paper = card->boundingBox();
  EXPECT_TRUE(paper.contains({words.minX(), words.minY()}) && paper.contains({words.maxX(), words.maxY()}));
  EXPECT_GT(card->zOrder(), background->zOrder());
  EXPECT_LE(card->zOrder(), text->zOrder());
  const auto& children = card->parent()->children();
  EXPECT_LT(std::find(children.begin(), children.end(), card), std::find(children.begin(), children.end(), text));
}

// The emblem in the corner is the one of the language shown, as the splash's title is.
TEST_P(ShellLayout, TheAboutEmblemIsInTheLanguageShown) {
  for (const auto& [language, emblem] : {std::pair<Local, const char*>{Local::English, "logo/vela_black_blue.png"},
                                         std::pair<Local, const char*>{Local::Russian, "logo/vela_black_blue_ru.png"}}) {
    SCOPED_TRACE(emblem);
    LocalizationManager::changeLocalTo(language);
    show(AboutLayer::create());
    EXPECT_NE(sprite(emblem), nullptr);
  }
  LocalizationManager::changeLocalTo(Local::English);
}

// Narrower than 4:3, the 4:3 design is shown whole across the screen's width, centred
// between two bars, and a touch finds what is drawn under it.
TEST_P(ShellLayout, AScreenNarrowerThanFourToThreeShowsTheWholeDesign) {
  const Screen& screen = GetParam();
  engine::Director& director = engine::Director::shared();
  const bool narrow = screen.width * 3 < screen.height * 4;
  EXPECT_GE(visible.width / visible.height, 4.0f / 3.0f - 1e-4f);
  if (!narrow) {
    EXPECT_NEAR(visible.width / visible.height, float(screen.width) / screen.height, 1e-4f);
    return;
  }
  EXPECT_NEAR(visible.width, visible.height * 4 / 3, 0.01f);
  const float scale = director.designToPixels();
  EXPECT_NEAR(visible.width * scale, screen.width, 0.01f) << "fills the width";
  const float bar = 0.5f * (screen.height - visible.height * scale);
  EXPECT_NEAR(director.viewportOrigin().y, bar, 0.01f);
  runner->advanceTo(3.5);
  for (const char* picture : {"menu/main_button_1.png", "menu/main_button_3.png", "menu/en.png"}) {
    SCOPED_TRACE(picture);
    EXPECT_GE(test_support::worldPoint(button(picture), 0, 0).x, 0);
    EXPECT_LE(test_support::worldPoint(button(picture), 1, 1).x, visible.width);
    const engine::Vec2 centre = test_support::worldCentre(button(picture));
    // The pixel drawn at that point, counted from the screen's top left, leads back to it.
    const engine::Vec2 pixel(centre.x * scale, screen.height - bar - centre.y * scale);
    const engine::Vec2 back = director.screenToWorld(pixel);
    EXPECT_NEAR(back.x, centre.x, 0.01f);
    EXPECT_NEAR(back.y, centre.y, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellLayout,
                         ::testing::Values(Screen{"Wide", 1800, 768}, Screen{"Narrow", 1024, 768},
                                           Screen{"Small", 1066, 639}, Screen{"Portrait", 480, 800}),
                         CaseName());

}  // namespace
