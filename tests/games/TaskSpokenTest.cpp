// Each game speaks its own task and names the caption it shows (none for the games whose
// task is only spoken). Move the items, whose words change with the scene, is checked per
// scene in its own test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/CalculateThings.h"
#include "games/ConnectDotsGame.h"
#include "games/DrawDigitGame.h"
#include "games/FindPairLayer.h"
#include "games/MaxOrMinNumber.h"
#include "games/MissedSign.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

struct TaskCase {
  const char* name;
  std::function<AbstractMiniGame*()> make;
  const char* sound;    // under sounds/en/
  const char* caption;  // the string table's key; null: no caption
};

class TaskSpoken : public test_support::MiniGameTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(TaskSpoken, TheGameSpeaksItsTaskAndNamesItsCaption) {
  AbstractMiniGame* game = play(GetParam().make);
  ASSERT_NE(game, nullptr);
  game->playTaskSound();
  EXPECT_EQ(test_support::soundLog(), std::vector<std::string>{"play sounds/en/" + std::string(GetParam().sound)});
  if (GetParam().caption) {
    ASSERT_NE(game->getDescriptionResource(), nullptr);
    EXPECT_STREQ(game->getDescriptionResource(), GetParam().caption);
  } else {
    EXPECT_EQ(game->getDescriptionResource(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, TaskSpoken,
    ::testing::Values(
        TaskCase{"ConnectTheDots", [] { return ConnectDotsGame::create(); }, "games/gm_tsk_soedini_tochki.mp3", nullptr},
        TaskCase{"TraceTheDigit", [] { return DrawDigitGame::create(); }, "games/gm_tsk_obvedi_cifru.mp3", nullptr},
        TaskCase{"CountTheThings", [] { return CalculateThings::create(); }, "games/gm_tsk_calculate_things.mp3",
                 "COUNT_OBJECT_AND_SHOW_NUMBER"},
        TaskCase{"FindThePair", [] { return FindPairLayer::create(); }, "games/gm_tsk_find_pair.mp3", "FIND_THE_PAIR"},
        TaskCase{"CompareNumbers", [] { return MaxOrMinNumber::create(); }, "games/sravni_cifri.mp3", "COMPARE_NUMBERS"},
        TaskCase{"MissingSign", [] { return MissedSign::create(); }, "games/gm_tsk_missed_sign.mp3", "WHAT_SIGN_MISSING"}),
    CaseName());

}  // namespace
