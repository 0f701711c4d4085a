// The strip of links along the bottom of the two-digit numbers section: where it and its
// links sit on every screen, which link is lit for which slide, and a strip without its
// picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "learning/QuickLinkNumbersPanel.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTestSupport.h"

namespace {

using test_support::GameTest;

// Which links are lit (opacity 255), as their texts.
std::vector<std::string> litLinks(const QuickLinkNumbersPanel* panel) {
  std::vector<std::string> lit;
  for (engine::Label* link : panel->getNumberLinks()) {
    if (link->opacity() == 255) {
      lit.push_back(link->text());
    } else {
      EXPECT_EQ(link->opacity(), QuickLinkNumbersPanel::kFadedOpacity) << link->text();
    }
  }
  return lit;
}

struct Screen {
  const char* name;
  int width, height;
};

class QuickLinkPanelTest : public GameTest {};

class QuickLinkPanelLayout : public GameTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(QuickLinkPanelLayout, FillsTheBottomTenthWithNineLinksSpreadAcrossIt) {
  ASSERT_TRUE(launch(GetParam().width, GetParam().height));
  const engine::Size visible = engine::Director::shared().visibleSize();
  QuickLinkNumbersPanel* panel = QuickLinkNumbersPanel::create();
  ASSERT_NE(panel, nullptr);
  show(panel);

  engine::Rect box = panel->boundingBox();
  EXPECT_FLOAT_EQ(box.minX(), 0);
  EXPECT_FLOAT_EQ(box.minY(), 0);
  EXPECT_FLOAT_EQ(box.size.width, visible.width);
  EXPECT_FLOAT_EQ(box.size.height, 0.1f * visible.height);
  // It shows the band from 20 % to 30 % of the screen height of its picture, which is
  // wide and tall enough for it on this screen.
  engine::Rect band = panel->region();
  EXPECT_FLOAT_EQ(band.minY(), 0.2f * visible.height);
  ASSERT_NE(panel->texture(), nullptr);
  EXPECT_LE(band.maxX(), panel->texture()->width());
  EXPECT_LE(band.maxY(), panel->texture()->height());

  const auto& links = panel->getNumberLinks();
  ASSERT_EQ(links.size(), 9u);
  for (size_t j = 0; j < links.size(); ++j) {
    engine::Label* link = links.at(j);
    EXPECT_EQ(link->parent(), panel);
    EXPECT_EQ(link->text(), std::to_string(10 * (j + 1)));
    EXPECT_EQ(link->missingGlyphCount(), 0);
    engine::Vec2 centre = test_support::worldCentre(link);
    EXPECT_NEAR(centre.x, (j + 1) * 0.1f * visible.width, 0.01f);
    EXPECT_NEAR(centre.y, 0.05f * visible.height, 0.01f);
    engine::Rect linkBox = link->boundingBox();  // the strip's coordinates are the screen's
    EXPECT_GE(linkBox.minY(), 0);
    EXPECT_LE(linkBox.maxY(), box.maxY());
    if (j > 0) {
      EXPECT_LT(links.at(j - 1)->boundingBox().maxX(), linkBox.minX()) << link->text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickLinkPanelLayout,
                         ::testing::Values(Screen{"Small", 800, 480}, Screen{"Medium", 1280, 768},
                                           Screen{"Widest", 1800, 768}),
                         CaseName());

struct LightCase {
  int index;  // the slide on show, -1 for the first
  const char* lit;
};

TEST_F(QuickLinkPanelTest, LightsTheLinkOfTheTenOnShow) {
  ASSERT_TRUE(launch());
  QuickLinkNumbersPanel* panel = QuickLinkNumbersPanel::create();
  ASSERT_NE(panel, nullptr);
  show(panel);
  const LightCase cases[] = {
      {-1, "10"}, {0, "10"},  {8, "10"},  {9, "20"},  {18, "20"}, {19, "30"}, {28, "30"}, {29, "40"},
      {36, "40"}, {38, "40"}, {39, "50"}, {49, "60"}, {59, "70"}, {69, "80"}, {78, "80"}, {79, "90"},
      {88, "90"},
  };
  for (const LightCase& c : cases) {
    panel->setActiveNumber(c.index);
    EXPECT_EQ(litLinks(panel), std::vector<std::string>{c.lit}) << "slide " << c.index;
  }
  // A slide outside the section lights nothing new: the last lit link stays lit.
  panel->setActiveNumber(36);
  for (int outside : {-2, 89, 500}) {
    panel->setActiveNumber(outside);
    EXPECT_EQ(litLinks(panel), std::vector<std::string>{"40"}) << "slide " << outside;
  }
}

TEST_F(QuickLinkPanelTest, StartsWithTheLinkOfTheStoredProgressLit) {
  ASSERT_TRUE(launch());
  const LightCase cases[] = {{0, "10"}, {36, "40"}, {88, "90"}};
  for (const LightCase& c : cases) {
    Settings::setBigNumbersProgress(c.index);
    QuickLinkNumbersPanel* panel = QuickLinkNumbersPanel::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(litLinks(panel), std::vector<std::string>{c.lit}) << "progress " << c.index;
  }
}

TEST_F(QuickLinkPanelTest, WithoutItsPictureStillSpreadsItsLinks) {
  test_support::TemporaryAssetRoot assets;
  ASSERT_TRUE(launch());
  QuickLinkNumbersPanel* panel = QuickLinkNumbersPanel::create();
  ASSERT_NE(panel, nullptr);
  show(panel);
  const engine::Size visible = engine::Director::shared().visibleSize();
  EXPECT_FLOAT_EQ(panel->boundingBox().size.width, visible.width);
  const auto& links = panel->getNumberLinks();
  ASSERT_EQ(links.size(), 9u);
  EXPECT_NEAR(test_support::worldCentre(links.at(0)).x, 0.1f * visible.width, 0.01f);
  EXPECT_NEAR(test_support::worldCentre(links.at(8)).x, 0.9f * visible.width, 0.01f);
}

}  // namespace
