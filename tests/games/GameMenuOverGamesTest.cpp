// The in-game menu over a game, with the real pictures: its whole tab opens it, and
// while it is open the game behind is dimmed and deaf, so a tap meant for a card can
// neither turn the card nor reach the panel's home button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMenu.h"
#include "engine/Layer.h"
#include "games/Card.h"
#include "games/FindPairLayer.h"
#include "tests/games/MiniGameTestSupport.h"

namespace {

class GameMenuOverGames : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    game = play([] { return FindPairLayer::create(); });
    ASSERT_NE(game, nullptr);
    menu = test_support::find<GameMenu>(engine::Node::kNoTag, host);
    ASSERT_NE(menu, nullptr);
    arrow = test_support::find(GameMenu::kArrowTag, host);
  }
  std::vector<Card*> cards() const { return test_support::findAll<Card>(nullptr, game); }
  bool anyCardTurning() const {
    for (Card* card : cards())
      if (card->getIsRotating() || card->runningActionCount() > 0) return true;
    return false;
  }
  // The menu's dimming layer, if it is drawn.
  const engine::ColorLayer* shownDim() const {
    for (auto* layer : test_support::findAll<engine::ColorLayer>(nullptr, menu))
      if (test_support::isShown(layer) && layer->opacity() > 0) return layer;
    return nullptr;
  }
  // The points of the tab that the arrow leaves: the tab's corners, kept a little inside.
  std::vector<engine::Vec2> tabBesideTheArrow() const {
    const engine::Rect tab = menu->tabWorldBox();
    const engine::Rect arrowBox = test_support::worldBox(arrow);
    std::vector<engine::Vec2> points;
    for (float fx : {0.05f, 0.95f})
      for (float fy : {0.05f, 0.95f}) {
        const engine::Vec2 p(tab.minX() + fx * tab.size.width, tab.minY() + fy * tab.size.height);
        if (!arrowBox.contains(p) && p.x > 0 && p.y < engine::Director::shared().visibleSize().height)
          points.push_back(p);
      }
    return points;
  }

  AbstractMiniGame* game = nullptr;
  GameMenu* menu = nullptr;
  engine::Node* arrow = nullptr;
};

TEST_F(GameMenuOverGames, AnyPartOfTheTabOpensAndClosesTheMenu) {
  const std::vector<engine::Vec2> points = tabBesideTheArrow();
  ASSERT_FALSE(points.empty()) << "the tab is no wider than its arrow";
  for (const engine::Vec2& p : points) {
    runner->tapAt(p);
    settle();
    EXPECT_EQ(menu->getMenuState(), 0);
    runner->tapAt(p);
    settle();
    EXPECT_EQ(menu->getMenuState(), 1);
  }
  EXPECT_FALSE(heardAnyPlay()) << "a tap on the tab reached the screen below";
  EXPECT_FALSE(anyCardTurning());
}

TEST_F(GameMenuOverGames, WhileOpenTheGameIsDimmedAndTakesNoTouch) {
  EXPECT_EQ(shownDim(), nullptr) << "a closed menu dims nothing";
  tap(arrow);
  settle();
  ASSERT_EQ(menu->getMenuState(), 0);
  EXPECT_NE(shownDim(), nullptr);

  // A tap on a card closes the menu and does nothing else.
  Card* card = cards().back();
  tap(card);
  settle();
  EXPECT_EQ(menu->getMenuState(), 1);
  EXPECT_FALSE(anyCardTurning());
  EXPECT_FALSE(heardAnyPlay());
  EXPECT_EQ(host->getCurrentGame(), game) << "the tap left the game";
  EXPECT_EQ(shownDim(), nullptr);

  // Closed again, the card answers.
  tap(card);
  EXPECT_TRUE(anyCardTurning());
}

}  // namespace
