// The find-the-pair task played through the real host: the deal, cards turning over and
// back, pairs that stay open and speak, OK judged by the pairs found, and a new game
// that starts with no pair state left from the one before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "engine/ImageButton.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "games/Card.h"
#include "games/FindPairLayer.h"
#include "games/GameMapLayer.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/Statistics.h"

namespace {

// The sums behind the waits: 0.35 + 0.4 = 0.75 and 0.35 + 0.2 = 0.55. Tests add a small margin,
// mostly 0.05 s, to land just past the end of a step.
constexpr double kTurn = 0.4;        // a card turns over in 0.2 + 0.2 s
constexpr double kTurnBack = 0.75;   // waits 0.35 s, then turns
constexpr double kShrink = 0.55;     // a found pair waits 0.35 s, then shrinks in 0.2 s

// The cards of a game in layout order: row 0 (lowest) first, left to right in a row.
std::vector<Card*> cardsOf(engine::Node* game) {
  std::vector<Card*> cards = test_support::findAll<Card>(nullptr, game);
  std::sort(cards.begin(), cards.end(), [](Card* a, Card* b) {
    // Heights within 1 unit count as one row, so rounding cannot split it; rows lie 0.24 of the
    // screen height apart, far more than that.
    if (std::abs(a->position().y - b->position().y) > 1) return a->position().y < b->position().y;
    return a->position().x < b->position().x;
  });
  return cards;
}

bool isFaceUp(Card* card) { return card->getSignedCardType() == SignedCardType::Number; }

// Each test gets a fresh board, and reaches cards by value rather than by place because the deal
// is random. Card pointers belong to the game they were taken from, so they are fetched again
// after every start().
class FindPairLayerTest : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    ASSERT_TRUE(launch());
    start();
  }

  void start() {
    game = dynamic_cast<FindPairLayer*>(land(FindPairLayer::create()));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(cards().size(), 12u);
    ASSERT_GT(cards().front()->contentSize().width, 0) << "card pictures are missing";
  }

  std::vector<Card*> cards() const { return cardsOf(game); }
  // Searches the tree anew on each call, in layout order, so [0] and [1] name the same two cards
  // for as long as the cards keep their places.
  std::vector<Card*> cardsOfValue(int value) const {
    std::vector<Card*> found;
    for (Card* card : cards())
      if (card->getValue() == value) found.push_back(card);
    return found;
  }
  // Two cards that are no pair.
  std::pair<Card*, Card*> twoOfAKindNot(int a, int b) const { return {cardsOfValue(a)[0], cardsOfValue(b)[0]}; }

  // The first card finishes turning before the second is tapped. On return the second has been
  // face up for about 0.05 s, so a found pair has yet to shrink; callers that need it at rest
  // settle kShrink more.
  void turnPair(int value) {
    tap(cardsOfValue(value)[0]);
    settle(kTurn + 0.05);
    tap(cardsOfValue(value)[1]);
    settle(kTurn + 0.05);
  }
  // Finds the pairs of values 0 to count - 1, so count may be 6 at most. No other card may be
  // waiting face up at the call, or the first tap would be matched against that one.
  void findPairs(int count) {
    for (int value = 0; value < count; ++value) {
      turnPair(value);
      settle(kShrink);
    }
  }

  FindPairLayer* game = nullptr;
};

TEST_F(FindPairLayerTest, TwelveFaceDownCardsInThreeRowsOfFourHideEachNumberTwice) {
  const engine::Size visible = engine::Director::shared().visibleSize();
  const std::vector<Card*> dealt = cards();
  std::map<int, int> perValue;
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    Card* card = dealt[i];
    const int row = i / 4, column = i % 4;
    // Columns lie at 0.18, 0.39, 0.60 and 0.81 of the width, rows at 0.28, 0.52 and 0.76 of the
    // height. Card 6, for example, is row 1, column 2: 0.60 across and 0.52 up.
    EXPECT_NEAR(card->position().x, visible.width * (0.18f + column * 0.21f), 0.01f);
    EXPECT_NEAR(card->position().y, visible.height * (0.28f + row * 0.24f), 0.01f);
    EXPECT_FALSE(isFaceUp(card));
    // A face-down card shows no text but keeps its number as its sign.
    EXPECT_EQ(card->getText(), "");
    EXPECT_EQ(card->getCardSign(), std::to_string(card->getValue()));
    ++perValue[card->getValue()];
  }
  EXPECT_EQ(perValue, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

TEST_F(FindPairLayerTest, TwoDifferentCardsShowBothFacesThenTurnBackAndCanBeTriedAgain) {
  auto [first, second] = twoOfAKindNot(1, 4);
  tap(first);
  settle(kTurn + 0.05);
  EXPECT_TRUE(isFaceUp(first));
  EXPECT_EQ(first->getText(), "1");
  tap(second);
  settle(kTurn + 0.05);
  // About 0.05 s into the 0.35 s wait, so neither card has begun to turn back.
  EXPECT_TRUE(isFaceUp(first) && isFaceUp(second)) << "both faces show for a moment";
  EXPECT_FALSE(heard("numbers/")) << "no pair, nothing spoken";
  settle(kTurnBack);
  EXPECT_FALSE(isFaceUp(first));
  EXPECT_FALSE(isFaceUp(second));
  tap(first);
  settle(kTurn + 0.05);
  EXPECT_TRUE(isFaceUp(first)) << "a card at rest can be turned again";
  tap(cardsOfValue(1)[1]);
  settle(kTurn + kShrink + 0.05);
  EXPECT_TRUE(heard("numbers/number_1.mp3"));
  EXPECT_TRUE(isFaceUp(first) && isFaceUp(cardsOfValue(1)[1]));
}

TEST_F(FindPairLayerTest, APairStaysOpenShrinksAndSpeaksItsNumber) {
  const float scale = cardsOfValue(3)[0]->scale();
  turnPair(3);
  // The whole log is compared, so turning the cards must add no sound of its own, and the number
  // is spoken before the shrinking is over.
  EXPECT_EQ(test_support::soundLog(), std::vector<std::string>{"play sounds/en/numbers/number_3.mp3"});
  settle(kShrink);
  for (Card* card : cardsOfValue(3)) {
    EXPECT_TRUE(isFaceUp(card));
    // The shrink takes a fixed 0.1 off the scale the card was dealt with, not a tenth of it.
    EXPECT_NEAR(card->scale(), scale - 0.1f, 1e-4f);
    EXPECT_EQ(card->runningActionCount(), 0);
  }
  settle(2.0);
  EXPECT_TRUE(isFaceUp(cardsOfValue(3)[0])) << "found for good";
}

TEST_F(FindPairLayerTest, TapsOnBusyCardsDoNothing) {
  struct Case {
    const char* name;
    // Brings the board into the state and returns the card to tap.
    std::function<Card*()> prepare;
  } cases[] = {
      {"the card waiting face up for its partner",
       [this] {
         Card* card = cardsOfValue(2)[0];
         tap(card);
         settle(kTurn + 0.05);
         return card;
       }},
      {"a found card",
       [this] {
         turnPair(5);
         settle(kShrink);
         return cardsOfValue(5)[0];
       }},
      {"a card still turning over",
       [this] {
         Card* card = cardsOfValue(0)[0];
         tap(card);
         // Still in the first 0.2 s half of the turn.
         settle(0.1);
         return card;
       }},
      {"a card turning back",
       [this] {
         auto [a, b] = twoOfAKindNot(1, 2);
         tap(a);
         settle(kTurn + 0.05);
         tap(b);
         // 0.4 s of turning plus 0.1 s of the 0.35 s wait: the card is still face up here and goes
         // back later.
         settle(kTurn + 0.1);
         return b;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    Card* card = c.prepare();
    const bool faceUp = isFaceUp(card);
    const int actions = card->runningActionCount();
    const float scale = card->scaleX();
    // Drops what the preparation made heard, such as the number of a found pair.
    engine::Audio::clearRecordedEvents();
    tap(card);
    EXPECT_EQ(card->runningActionCount(), actions);
    // A card with actions running may change its scale by itself, so only one at rest is held to
    // the old value.
    if (actions == 0) {
      EXPECT_FLOAT_EQ(card->scaleX(), scale);
    }
    EXPECT_EQ(isFaceUp(card), faceUp);
    EXPECT_TRUE(test_support::soundLog().empty());
    settle(2.0);
    // Nothing that tap did shows later either: a waiting card still waits, a found one stays found.
    if (std::string(c.name) != "a card turning back") {
      // The card tapped in mid-turn belongs here too: it completes its turn and then waits face
      // up.
      EXPECT_TRUE(isFaceUp(card));
    } else {
      EXPECT_FALSE(isFaceUp(card));
    }
  }
}

TEST_F(FindPairLayerTest, OKBeforeTheLastPairEncouragesAndPulsesTheFaceDownCards) {
  findPairs(2);
  Card* waiting = cardsOfValue(4)[0];
  tap(waiting);
  settle(kTurn + 0.05);
  EXPECT_FALSE(okPulses(game));
  pressOK(game);
  EXPECT_TRUE(heard("phrases/wrong/"));
  for (Card* card : cards()) {
    SCOPED_TRACE(card->getCardSign());
    // Pairs 0 and 1 are found and one 4 is waiting, which leaves 12 - 4 - 1 = 7 cards to pulse,
    // the other 4 among them.
    const bool free = card->getValue() >= 2 && card != waiting;
    EXPECT_EQ(card->runningActionCount() > 0, free) << "only face-down cards pulse";
  }
  settle(1.0);
  EXPECT_EQ(host->getCurrentGame(), game);
}

TEST_F(FindPairLayerTest, TheSixthPairMakesOKPulseAndOKIsRightEvenWhileThatPairStillShrinks) {
  struct Case {
    const char* name;
    double afterLastTurn;  // from the last card face up to OK
  } cases[] = {{"while the last pair shrinks", 0.1}, {"once it has shrunk", kShrink + 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    findPairs(5);
    EXPECT_FALSE(okPulses(game)) << "five pairs are not all";
    tap(cardsOfValue(5)[0]);
    settle(kTurn + 0.05);
    tap(cardsOfValue(5)[1]);
    // No margin here: OK has to pulse as soon as the last card is face up, before the pair
    // shrinks.
    runner->advance(kTurn);
    ASSERT_TRUE(isFaceUp(cardsOfValue(5)[1]));
    EXPECT_TRUE(okPulses(game));
    settle(c.afterLastTurn);
    engine::Audio::clearRecordedEvents();
    // Keeps the game alive after the host lets it go, so that its parent can still be read below.
    engine::RefPtr<AbstractMiniGame> old(game);
    pressOK(game);
    EXPECT_TRUE(heard("phrases/correct/"));
    EXPECT_FALSE(heard("phrases/wrong/"));
    settle(0.3);
    EXPECT_EQ(old->parent(), nullptr) << "a right answer sends the task away";
  }
}

TEST_F(FindPairLayerTest, ANewGameStartsWithNoWaitingCardAndNoPairsCounted) {
  findPairs(3);
  tap(cardsOfValue(4)[0]);  // left face up, waiting
  settle(kTurn + 0.05);
  // The waiting card is shared by the whole Card class, not held per game. It must be set here, or
  // the null check after the restart would prove nothing.
  ASSERT_NE(Card::getRotatedCard(), nullptr);
  runner->pressBack();
  settle(1.0);
  start();
  EXPECT_EQ(Card::getRotatedCard(), nullptr);
  Card* first = cardsOfValue(1)[0];
  tap(first);
  settle(kTurn + 0.05);
  EXPECT_TRUE(isFaceUp(first)) << "the first card waits for its own partner";
  EXPECT_EQ(Card::getRotatedCard(), first);
  // Longer than the 0.75 s a mismatch takes to turn back, so a card left over from the old game
  // would show itself here.
  settle(1.0);
  EXPECT_TRUE(isFaceUp(first));
  // Pairs of the game before are not counted: OK pulses after all six of this one.
  tap(cardsOfValue(1)[1]);
  settle(kTurn + kShrink + 0.05);
  // With the pair of 1 already found, these make five. Had the old three pairs been kept, OK would
  // pulse after the pair of 2, the third found here.
  for (int value : {0, 2, 3, 4}) {
    turnPair(value);
    settle(kShrink);
    EXPECT_FALSE(okPulses(game)) << "after the pair of " << value;
  }
  turnPair(5);
  EXPECT_TRUE(okPulses(game));
}

TEST_F(FindPairLayerTest, OneRoundToAWrongAndThenARightAnswerOnEveryScreenInBothLanguages) {
  onEveryScreenInBothLanguages([&](const test_support::ScreenShape& screen, const std::string& language) {
    const std::string shot = "find_pair_" + std::string(screen.name) + "_" + language;
    start();
    const std::vector<Card*> dealt = cards();
    std::vector<engine::Node*> content(dealt.begin(), dealt.end());
    test_support::expectClearOfTheFrame(game, content);
    keepShot(shot + "_1_task");
    const std::string sounds = "sounds/" + language + "/";
    auto [a, b] = twoOfAKindNot(0, 1);
    tap(a);
    settle(kTurn + 0.05);
    tap(b);
    settle(kTurn + 0.05);
    keepShot(shot + "_2_no_pair");
    // Both cards must be face down again first: findPairs taps the values 0 and 1 as well, and a
    // busy card ignores taps.
    settle(kTurnBack);
    findPairs(3);
    keepShot(shot + "_3_three_pairs");
    pressOK(game);
    EXPECT_TRUE(heard(sounds + "phrases/wrong/"));
    settle(0.15);
    keepShot(shot + "_4_wrong_seen");
    settle(1.0);
    for (int value = 3; value < Card::kPairsInGame; ++value) {
      turnPair(value);
      settle(kShrink);
    }
    EXPECT_TRUE(heard(sounds + "numbers/number_5.mp3"));
    keepShot(shot + "_5_all_pairs");
    pressOK(game);
    EXPECT_TRUE(heard(sounds + "phrases/correct/"));
    settle(0.1);
    keepShot(shot + "_6_right");
    settle(0.2);
    // Only the address is compared; nothing is read through game once the host has moved on.
    EXPECT_NE(host->getCurrentGame(), game);
  });
}

// The deal over many games, on a tree without pictures so that they build fast.
using FindPairDealTest = test_support::GamesWithoutAssetsTest;

TEST_F(FindPairDealTest, EveryNumberLandsOnEveryPlaceEvenly) {
  // A fixed seed makes the deals, and so the statistics below, the same on each run.
  Random::seed(3);
  std::vector<std::map<int, long>> perPlace(12);
  std::map<std::vector<int>, int> layouts;
  const int games = 1200;
  for (int i = 0; i < games; ++i) {
    engine::RefPtr<FindPairLayer> game(FindPairLayer::create());
    std::vector<int> layout;
    for (Card* card : cardsOf(game.get())) layout.push_back(card->getValue());
    // Drained on every pass so that the objects of 1200 games do not pile up; the RefPtr holds
    // this game until the pass ends.
    engine::AutoreleasePool::drain();
    ASSERT_EQ(layout.size(), 12u);
    for (int place = 0; place < 12; ++place) ++perPlace[place][layout[place]];
    ++layouts[layout];
  }
  // More than 1080 different layouts are required. Twelve cards in six pairs allow 12! / 2^6 =
  // 7,484,400, so an even shuffle seldom repeats one.
  EXPECT_GT(layouts.size(), games * 9u / 10) << "the layout differs from game to game";
  for (int place = 0; place < 12; ++place) {
    SCOPED_TRACE(place);
    // An even deal puts each value on a place about 1200 / 6 = 200 times. Six counts with a fixed
    // sum leave five degrees of freedom, hence the 5.
    EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(perPlace[place], 6)),
              test_support::chiSquareBound(5));
  }
}

}  // namespace
