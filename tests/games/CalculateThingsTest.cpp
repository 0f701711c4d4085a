// The count-the-things task played through the real host: the things laid out by their
// number, taps that choose and speak a card, OK judging the chosen card, and the numbers
// the task draws over long runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DozenNode.h"
#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "engine/ImageButton.h"
#include "engine/Object.h"
#include "games/CalculateThings.h"
#include "games/GameMapLayer.h"
#include "games/SignCard.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/Statistics.h"

namespace {

using engine::Vec2;

// Tests wait this long after a tap before they press OK or measure a scale.
constexpr double kSelect = 0.35;  // a chosen card grows in 0.35 s
constexpr double kWiggle = 0.9;

// What a task shows: its things, block by block from the left, and its cards.
struct Shown {
  std::vector<int> blocks;         // things in each block
  // Fractions keep the expected places independent of the screen: 0.5 is one centred block, 0.25
  // and 0.75 are two side by side.
  std::vector<float> blockX;       // the blocks' centres, as fractions of the layer's width
  std::vector<int> cardNumbers;    // left to right
  int things() const {
    int sum = 0;
    for (int block : blocks) sum += block;
    return sum;
  }
};

std::vector<SignCard*> cardsOf(engine::Node* game) {
  std::vector<SignCard*> cards = test_support::findAll<SignCard>(nullptr, game);
  // Sorted by place, so an index into the result means the same card on screen whatever the order
  // in the node tree.
  std::sort(cards.begin(), cards.end(), [](SignCard* a, SignCard* b) { return a->position().x < b->position().x; });
  return cards;
}

Shown shownBy(AbstractMiniGame* game) {
  Shown shown;
  std::vector<DozenNode*> blocks = test_support::findAll<DozenNode>(nullptr, game);
  std::sort(blocks.begin(), blocks.end(), [](DozenNode* a, DozenNode* b) { return a->position().x < b->position().x; });
  for (DozenNode* block : blocks) {
    // A thing is counted as a direct child of its block, so anything else added to a DozenNode
    // would change the count; 19 things read as blocks of 10 and 9.
    shown.blocks.push_back(static_cast<int>(block->children().size()));
    shown.blockX.push_back(block->position().x / game->contentSize().width);
  }
  // A card's text has to be a whole number: std::stoi throws on anything else, which ends the
  // test.
  for (SignCard* card : cardsOf(game)) shown.cardNumbers.push_back(std::stoi(card->getText()));
  return shown;
}

// Holds the one game under test. A test may call start() again to replace it, after which card
// pointers taken from the earlier game no longer belong to the current one.
class CalculateThingsTest : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    ASSERT_TRUE(launch());
    start(CalculateThings::create());
  }

  void start(CalculateThings* newGame) {
    // The game is taken from what land() gives back and not from the argument, so the tests work
    // on the one the host really shows; a game of another type becomes null and fails the next
    // line.
    game = dynamic_cast<CalculateThings*>(land(newGame));
    ASSERT_NE(game, nullptr);
    ASSERT_GT(cards().front()->contentSize().width, 0) << "card pictures are missing";
  }
  // The next game of the generator's run that shows this many things.
  CalculateThings* gameWithThings(int things) {
    // There is no limit on the tries, so things must be a count the task can draw, from 0 to 19;
    // any other number would loop for ever. Each rejected candidate loses its reference at the end
    // of its turn. So does the one returned, which is why callers pass the pointer straight to
    // start().
    for (;;) {
      engine::RefPtr<CalculateThings> candidate(CalculateThings::create());
      if (shownBy(candidate.get()).things() == things) return candidate.get();
    }
  }

  std::vector<SignCard*> cards() const { return cardsOf(game); }
  SignCard* cardShowing(int number) const {
    for (SignCard* card : cards())
      if (card->getText() == std::to_string(number)) return card;
    return nullptr;
  }
  // The leftmost card that does not show the count, so the choice is the same each time for one
  // deal. With the five different cards of a task there is always one; -1 would mean that every
  // card shows the count.
  int wrongNumber() const {
    const int right = shownBy(game).things();
    for (SignCard* card : cards())
      if (card->getText() != std::to_string(right)) return std::stoi(card->getText());
    return -1;
  }

  // Any running action counts as a wiggle, also the growing of a card just chosen, so callers let
  // that end first.
  std::vector<bool> wiggling() const {
    std::vector<bool> moving;
    for (SignCard* card : cards()) moving.push_back(card->runningActionCount() > 0);
    return moving;
  }

  CalculateThings* game = nullptr;
};

TEST_F(CalculateThingsTest, TheThingsAreLaidOutByTheirNumberAndOnlyTheirCardIsRight) {
  struct Case {
    int things;
    std::vector<int> blocks;
    std::vector<float> blockX;
  } cases[] = {
      {0, {}, {}},
      {1, {1}, {0.5f}},
      {7, {7}, {0.5f}},
      {10, {10}, {0.5f}},
      {11, {10, 1}, {0.25f, 0.75f}},
      {19, {10, 9}, {0.25f, 0.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.things);
    // A fresh game for each case, because the right answer at the end of the loop sends the
    // previous one away.
    start(gameWithThings(c.things));
    const Shown shown = shownBy(game);
    EXPECT_EQ(shown.blocks, c.blocks);
    ASSERT_EQ(shown.blockX.size(), c.blockX.size());
    for (size_t i = 0; i < c.blockX.size(); ++i) EXPECT_NEAR(shown.blockX[i], c.blockX[i], 1e-4f);
    // Exactly one card may show the count: none would leave the task unsolvable, and two would
    // make the answer ambiguous.
    EXPECT_EQ(std::count(shown.cardNumbers.begin(), shown.cardNumbers.end(), c.things), 1);
    // Nothing to count is shown as an empty basket where the things would stand.
    const auto baskets = test_support::findAll<engine::Sprite>(
        [](engine::Sprite* s) { return s->picturePath() == CalculateThings::kEmptyBasketPicture; }, game);
    ASSERT_EQ(baskets.size(), c.things == 0 ? 1u : 0u);
    if (!baskets.empty()) {
      EXPECT_GT(baskets[0]->contentSize().width, 0) << "the basket's picture is missing";
      EXPECT_GT(baskets[0]->position().y, 0.5f * game->contentSize().height) << "in the upper half";
    }

    // A wrong card first: encouraged, wiggled, still chosen; then the right one is praised.
    SignCard* wrong = cardShowing(wrongNumber());
    tap(wrong);
    settle(kSelect);
    ASSERT_TRUE(okPulses(game));
    pressOK(game);
    EXPECT_TRUE(heard("phrases/wrong/"));
    EXPECT_FALSE(okPulses(game));
    EXPECT_GT(wrong->runningActionCount(), 0) << "the wrong card wiggles";
    // Past the 0.9 s wiggle, so that the next tap meets a card at rest; the wrong answer must have
    // left the game in place.
    settle(kWiggle + 0.1);
    EXPECT_EQ(host->getCurrentGame(), game);
    // Forgets the wrong answer's sounds and the first card's number, so that what is heard next
    // comes from the second choice.
    engine::Audio::clearRecordedEvents();
    tap(cardShowing(c.things));
    EXPECT_TRUE(heard("numbers/number_" + std::to_string(c.things) + ".mp3"));
    EXPECT_TRUE(okPulses(game)) << "a new choice makes OK pulse again";
    settle(kSelect);
    // The right answer removes the game from the host; this reference keeps it alive so that its
    // parent can still be read afterwards.
    engine::RefPtr<AbstractMiniGame> old(game);
    pressOK(game);
    EXPECT_TRUE(heard("phrases/correct/"));
    settle(0.3);
    EXPECT_EQ(old->parent(), nullptr) << "a right answer sends the task away";
  }
}

TEST_F(CalculateThingsTest, ATapChoosesACardSpeaksItAndGrowsItAlone) {
  // The pointers are kept through all four cases, which lets each tap start from the state the one
  // before it left.
  const std::vector<SignCard*> dealt = cards();
  const float rest = dealt[0]->scale();
  struct Case {
    const char* name;
    int tapped;
    int chosen;  // the only card grown afterwards
  } cases[] = {
      {"the first tap", 1, 1},
      {"the same card again", 1, 1},
      {"another card", 3, 3},
      {"back to the first", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Audio::clearRecordedEvents();
    tap(dealt[c.tapped]);
    // The whole log is compared, not searched, so a second sound from the same tap would fail as
    // well.
    EXPECT_EQ(test_support::soundLog(),
              std::vector<std::string>{"play sounds/en/numbers/number_" + dealt[c.tapped]->getText() + ".mp3"});
    settle(kSelect + 0.05);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      // All five cards are checked, so a card chosen earlier must have shrunk back: after the tap
      // on card 3, card 1 is at rest again.
      EXPECT_NEAR(dealt[i]->scale(), i == c.chosen ? rest * 1.25f : rest, 1e-4f);
    }
  }
}

TEST_F(CalculateThingsTest, ATouchThatEndsOnAnotherCardChoosesThatOne) {
  const std::vector<SignCard*> dealt = cards();
  const float rest = dealt[0]->scale();
  // The finger goes down on the first card and lifts on the last, with a step after each event so
  // that they are handled in separate frames. Only the card under the lift may be spoken and
  // grown.
  runner->touchDownAt(test_support::worldCentre(dealt[0]));
  runner->step();
  runner->touchMoveAt(test_support::worldCentre(dealt[4]));
  runner->step();
  runner->touchUpAt(test_support::worldCentre(dealt[4]));
  runner->step();
  EXPECT_EQ(test_support::soundLog(),
            std::vector<std::string>{"play sounds/en/numbers/number_" + dealt[4]->getText() + ".mp3"});
  settle(kSelect + 0.05);
  EXPECT_NEAR(dealt[0]->scale(), rest, 1e-4f);
  EXPECT_NEAR(dealt[4]->scale(), rest * 1.25f, 1e-4f);
}

TEST_F(CalculateThingsTest, OKBeforeAnyTapWigglesEveryCardAndOKDuringAWiggleDoesNothingMore) {
  // With nothing chosen there is no answer to judge, so all five cards wiggle and no phrase is
  // spoken.
  pressOK(game);
  EXPECT_EQ(wiggling(), std::vector<bool>(5, true));
  EXPECT_FALSE(heard("phrases/"));
  settle(kWiggle + 0.1);
  EXPECT_EQ(wiggling(), std::vector<bool>(5, false));
  for (SignCard* card : cards()) EXPECT_FLOAT_EQ(card->rotation(), 0);

  SignCard* wrong = cardShowing(wrongNumber());
  tap(wrong);
  settle(kSelect);
  pressOK(game);
  ASSERT_TRUE(heard("phrases/wrong/"));
  // This is 0.3 s into a wiggle of 0.9 s, so the second press falls inside it. The wait of 0.9 s
  // after that press brings the time to 1.2 s, when the first wiggle is over.
  settle(0.3);
  engine::Audio::clearRecordedEvents();
  pressOK(game);
  EXPECT_FALSE(heard("phrases/")) << "OK again while the card still wiggles";
  settle(kWiggle);
  EXPECT_EQ(wrong->runningActionCount(), 0) << "and the wiggle was not started again";
  EXPECT_FLOAT_EQ(wrong->rotation(), 0);
  EXPECT_EQ(host->getCurrentGame(), game);
}

TEST_F(CalculateThingsTest, OneRoundToAWrongAndThenARightAnswerOnEveryScreenInBothLanguages) {
  onEveryScreenInBothLanguages([&](const test_support::ScreenShape& screen, const std::string& language) {
    // One count that fits a single block and one that needs two, so both layouts are checked
    // against the frame.
    for (int things : {7, 16}) {
      SCOPED_TRACE(things);
      const std::string shot = "count_things_" + std::string(screen.name) + "_" + language + "_" + std::to_string(things);
      start(gameWithThings(things));
      // The things are collected one by one and not as blocks, so a single picture that reaches
      // into the frame is noticed.
      std::vector<engine::Node*> content;
      for (SignCard* card : cards()) content.push_back(card);
      for (DozenNode* block : test_support::findAll<DozenNode>(nullptr, game))
        for (engine::Node* thing : block->children()) content.push_back(thing);
      test_support::expectClearOfTheFrame(game, content);
      keepShot(shot + "_1_task");
      // The language is part of the path, so a phrase from the other language's folder does not
      // count as heard.
      const std::string sounds = "sounds/" + language + "/";
      tap(cardShowing(wrongNumber()));
      settle(kSelect);
      pressOK(game);
      EXPECT_TRUE(heard(sounds + "phrases/wrong/"));
      settle(0.1);
      keepShot(shot + "_2_wrong_seen");
      settle(kWiggle);
      tap(cardShowing(things));
      settle(kSelect);
      keepShot(shot + "_3_right_chosen");
      pressOK(game);
      EXPECT_TRUE(heard(sounds + "phrases/correct/"));
      settle(0.3);
      EXPECT_NE(host->getCurrentGame(), game);
    }
  });
}

// The draws, on a tree without pictures so that thousands of tasks build fast.
using CalculateThingsDrawsTest = test_support::GamesWithoutAssetsTest;

TEST_F(CalculateThingsDrawsTest, EveryCountFromZeroToNineteenComesUpEvenlyWithFiveDifferentCards) {
  // Four seeds of 400 tasks give 1600 draws, so an even share is 80 for each of the 20 counts.
  // Fixed seeds make a failure repeatable.
  const long seeds[] = {1, 2, 1000000, 1700000000};
  const int tasksPerSeed = 400;
  std::map<int, long> things;
  std::map<int, long> wrongShown;
  for (long seed : seeds) {
    SCOPED_TRACE(seed);
    Random::seed(seed);
    for (int i = 0; i < tasksPerSeed; ++i) {
      engine::RefPtr<CalculateThings> game(CalculateThings::create());
      const Shown shown = shownBy(game.get());
      // Drained in every turn so that autoreleased objects do not pile up over 1600 tasks; shown
      // holds plain numbers, and game has its own reference.
      engine::AutoreleasePool::drain();
      const int count = shown.things();
      ASSERT_TRUE(count >= 0 && count <= 19) << count;
      ++things[count];
      ASSERT_EQ(shown.cardNumbers.size(), 5u);
      const std::set<int> different(shown.cardNumbers.begin(), shown.cardNumbers.end());
      ASSERT_EQ(different.size(), 5u) << "two cards show the same number";
      ASSERT_EQ(different.count(count), 1u);
      for (int number : shown.cardNumbers) {
        ASSERT_TRUE(number >= 0 && number <= 19) << number;
        // Wrong cards are tallied apart from the right one: four a task, 6400 in all, or 320 for
        // each number if even.
        if (number != count) ++wrongShown[number];
      }
    }
  }
  EXPECT_EQ(things.size(), 20u) << "every count from 0 to 19 comes up";
  // Twenty counts leave 19 degrees of freedom, hence the bound's argument. The size check before
  // it makes sure that no count is absent altogether.
  EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(things, 20)), test_support::chiSquareBound(19));
  EXPECT_EQ(wrongShown.size(), 20u);
  EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(wrongShown, 20)),
            test_support::chiSquareBound(19));
}

}  // namespace
