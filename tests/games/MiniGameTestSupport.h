#pragma once
// A mini-game played on the real host: the game has landed, the sound log is empty, and
// the frame's OK button, the answers posted and the sounds heard are at hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/ImageButton.h"
#include "engine/NotificationCenter.h"
#include "games/AbstractMiniGame.h"
#include "games/GameMapLayer.h"
#include "tests/support/GameTestSupport.h"

namespace test_support {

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
    AbstractMiniGame* game = make();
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

  // With COUNT_ALONG_SHOTS naming a folder, saves a shot there for a person to look at.
  void shotForReview(const std::string& name) {
    const char* folder = std::getenv("COUNT_ALONG_SHOTS");
    if (folder && *folder) EXPECT_TRUE(runner->saveShot(std::string(folder) + "/" + name + ".png"));
  }

  GameMapLayer* host = nullptr;
  int rightAnswers = 0;  // "game completed with right answer" posts seen
};

}  // namespace test_support
