#pragma once
// A mini-game played on the real host: the game has landed, the sound log is empty, and
// the frame's OK button, the answers posted and the sounds heard are at hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/NotificationCenter.h"
#include "games/AbstractMiniGame.h"
#include "games/GameMapLayer.h"
#include "tests/support/GameTestSupport.h"

namespace test_support {

// box made smaller by share of its width and height on every side.
inline engine::Rect inset(const engine::Rect& box, float share) {
  const float dx = share * box.size.width, dy = share * box.size.height;
  return engine::Rect(box.minX() + dx, box.minY() + dy, box.size.width - 2 * dx, box.size.height - 2 * dy);
}

// Fails unless node lies at where, in its parent's coordinates (a card at home, in the gap).
inline void expectAt(const engine::Node* node, engine::Vec2 where) {
  EXPECT_NEAR(node->position().x, where.x, 0.01f);
  EXPECT_NEAR(node->position().y, where.y, 0.01f);
}

// Fails for every node of the task that the frame's OK button or speaker button covers,
// or that reaches off the screen: the child must see every card whole.
inline void expectClearOfTheFrame(engine::Node* game, const std::vector<engine::Node*>& content) {
  const engine::Size visible = engine::Director::shared().visibleSize();
  const engine::Rect screen(0, 0, visible.width, visible.height);
  std::vector<engine::Rect> buttons;
  for (engine::ImageButton* button : findAll<engine::ImageButton>(nullptr, game)) {
    const std::string picture = button->normalImage()->picturePath();
    if (picture != "games/btn_ok_icon.png" && picture != "games/btn_task_sound.png") continue;
    buttons.push_back(inset(worldBox(button), 0.1f));  // round buttons: their picture's corners are clear
  }
  ASSERT_EQ(buttons.size(), 2u);
  for (engine::Node* node : content) {
    const engine::Rect box = inset(worldBox(node), 0.05f);  // cards have rounded corners
    EXPECT_TRUE(screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()}))
        << "off the screen at " << box.minX() << "," << box.minY();
    for (const engine::Rect& button : buttons)
      EXPECT_FALSE(box.intersects(button)) << "under a button at " << box.minX() << "," << box.minY();
  }
}

// The two picture sets, each on a screen that gets it: a task is finished in both.
struct PictureSet {
  const char* name;
  int width, height;
};
inline const PictureSet kPictureSets[] = {{"medium", 1280, 768}, {"small", 800, 480}};

// Games launched on a tree without pictures, fonts or sounds, so that the thousands a test
// of the draws makes build fast.
class GamesWithoutAssetsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
    empty = std::make_unique<TemporaryAssetRoot>();
  }
  void TearDown() override {
    empty.reset();
    GameTest::TearDown();
  }

  std::unique_ptr<TemporaryAssetRoot> empty;
};

class MiniGameTest : public GameTest {
 protected:
  void TearDown() override {
    engine::NotificationCenter::shared().removeAllObservations(this);
    GameTest::TearDown();
  }

  // Launches on a screen of width x height (800 x 480 gets the small pictures), puts the
  // game that make creates on the host and lets it land. Returns the game on the host.
  AbstractMiniGame* play(const std::function<AbstractMiniGame*()>& make, int width = 1280, int height = 768) {
    if (!launch(width, height)) return nullptr;
    return land(make());
  }

  // Puts game on a fresh host of the game already launched and lets it land, the sounds so
  // far forgotten. Returns the game on the host.
  AbstractMiniGame* land(AbstractMiniGame* game) {
    if (!game) return nullptr;
    host = GameMapLayer::createWithGame(game);
    show(host);
    settle(1.1);  // landed
    rightAnswers = 0;
    engine::NotificationCenter::shared().addObserver(
        this, AbstractMiniGame::kGameCompletedWithRightAnswer, [this](engine::Object*) { ++rightAnswers; });
    engine::Audio::clearRecordedEvents();
    return host->getCurrentGame();
  }

  // Calls playRound once for every screen shape in both languages, the game launched on that
  // screen and speaking that language; failures name the shape and the language.
  void onEveryScreenInBothLanguages(const std::function<void(const ScreenShape&, const std::string& language)>& playRound) {
    for (const ScreenShape& screen : kScreenShapes) {
      for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(std::string(screen.name) + " " + language);
        ASSERT_TRUE(launch(screen.width, screen.height));
        LocalizationManager::changeLocalTo(std::string(language) == "en" ? Local::English : Local::Russian);
        playRound(screen, language);
      }
    }
  }

  engine::ImageButton* okButton(engine::Node* game) const {
    return findAll<engine::ImageButton>(
               [](engine::ImageButton* b) { return b->normalImage()->picturePath() == "games/btn_ok_icon.png"; }, game)
        .at(0);
  }
  bool okPulses(engine::Node* game) const { return okButton(game)->runningActionCount() > 0; }
  void pressOK(engine::Node* game) {
    tap(okButton(game));
    runner->step();
  }

  bool heard(const std::string& fragment) const {
    for (const std::string& line : soundLog())
      if (line.rfind("play ", 0) == 0 && line.find(fragment) != std::string::npos) return true;
    return false;
  }
  bool heardAnyPlay() const { return heard(""); }
  int timesHeard(const std::string& fragment) const {
    int times = 0;
    for (const std::string& line : soundLog())
      if (line.rfind("play ", 0) == 0 && line.find(fragment) != std::string::npos) ++times;
    return times;
  }

  GameMapLayer* host = nullptr;
  int rightAnswers = 0;  // "game completed with right answer" posts seen
};

}  // namespace test_support
