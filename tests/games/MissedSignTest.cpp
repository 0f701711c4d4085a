// The missing-sign task played through the real host: dragging signs onto the gap,
// taps that speak, answers judged by OK, and the numbers each kind of task draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Utils.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "games/GameMapLayer.h"
#include "games/MissedSign.h"
#include "games/SignCard.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/GameTestSupport.h"

namespace {

using engine::Vec2;
using test_support::expectAt;

// Plays the choose-a-sign task with simulated touches on a running host, then judges it by what
// shows outside: card positions, drawing order, the OK button's pulse and the sound log. Setup
// leaves a landed game behind; tests that depend on the kind of sum start a fresh task of that
// kind, drag or tap cards, and let time run before they look. The later tests read whole tasks
// back from the cards and count thousands of draws. The sound log and the random generator are
// shared state, so tests clear the one and seed the other before measuring.
class MissedSignTest : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    // The cast gives null both when the launch failed and when the host holds another kind of
    // game. The fatal check after it then ends the setup before gap() could dereference the
    // pointer.
    game = dynamic_cast<MissedSign*>(play([] { return MissedSign::create(); }));
    ASSERT_NE(game, nullptr);
    ASSERT_GT(gap()->contentSize().width, 0) << "card pictures are missing";
  }

  // Searches the tree on each call instead of keeping a list, so after startNewGame it finds the
  // cards of the current task.
  std::vector<SignCard*> cards(int tag) const {
    return test_support::findAll<SignCard>([tag](SignCard* card) { return card->tag() == tag; }, game);
  }
  // at(0) throws when no card has the tag, so a missing card ends the test instead of reading past
  // the end. wrongCard() takes whichever wrong answer is found first; don't rely on its sign.
  SignCard* gap() const { return cards(MissedSign::kGapTag).at(0); }
  SignCard* rightCard() const { return cards(MissedSign::kRightAnswerTag).at(0); }
  SignCard* wrongCard() const { return cards(MissedSign::kOtherAnswerTag).at(0); }

  // The line between the task band and the answer bands, in the game's coordinates.
  float dropLine() const {
    // Works out to 0.58 of the layer's height: 0.9 less 0.264 less 0.056. At a height of 768 the
    // line is at 445.44, between the task row (0.768) and the upper answer row (0.46).
    const float Lh = game->contentSize().height;
    const float field = 0.8f * Lh;
    return 0.9f * Lh - field * 0.33f - field * 0.07f;
  }

  // Touches are given in world coordinates while cards report positions in their parent's, so each
  // touch point made from a card position goes through here.
  Vec2 world(Vec2 local) const { return game->convertToWorld(local); }

  // Picks the card up at its centre and lets it go with its centre at local (or, without
  // release, holds it there).
  void dragCard(SignCard* card, Vec2 local, bool release = true) {
    // Read once before the touch, because the card's position changes as soon as it follows the
    // finger.
    const Vec2 from = card->position();
    runner->touchDownAt(world(from));
    runner->step();
    // Goes by way of the midpoint, so the drag consists of two moves: from (100,100) to (300,500)
    // it passes (200,300). A frame is stepped after each touch event.
    runner->touchMoveAt(world((from + local) * 0.5f));
    runner->step();
    runner->touchMoveAt(world(local));
    runner->step();
    // Leaves the touch down. The caller has to end it, as the cancellation test does through the
    // director.
    if (!release) return;
    runner->touchUpAt(world(local));
    runner->step();
  }
  void dragIntoGap(SignCard* card) {
    dragCard(card, gap()->position());
    // Gives the card time to finish its flight into the gap; a card still in motion can't be
    // picked up again.
    settle(0.3);
  }

  // A fresh task with the OK button at rest.
  void newTask(MissedSignType type) {
    game->startNewGame(type);
    // okPulses() counts any action running on the button, so one left over from before would pass
    // for a pulse caused by the test's own drag.
    game->buttonOK_stopFlickering();
    runner->step();
    engine::Audio::clearRecordedEvents();
  }

  // Borrowed from the host and not updated when the host moves on to its next game. A test that
  // looks at it after that point must hold its own reference first.
  MissedSign* game = nullptr;
};

// landsInGap is the one expectation behind four checks: where the card ends, its drawing order,
// the pulse and the spoken sign.
struct DropCase {
  const char* name;
  float aboveLine;  // where the card's centre is let go, relative to the line
  bool landsInGap;
};

// The two cases a quarter of a unit either side pin the line down closely; the two far ones show
// that only height matters, not nearness to the gap.
TEST_F(MissedSignTest, ADroppedCardGoesToTheGapOnlyFromTheLineUp) {
  const DropCase cases[] = {
      {"just below the line", -0.25f, false},
      {"just above the line", 0.25f, true},
      {"well into the answer rows", -120, false},
      {"high, away from the gap", 150, true},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    newTask(MissedSignType::Addition);
    SignCard* card = rightCard();
    const Vec2 home = card->position();
    engine::Audio::clearRecordedEvents();
    // The x stays ten units from the card's home in all cases, so even the high drops are let go
    // away from the gap sideways.
    dragCard(card, {home.x + 10, dropLine() + c.aboveLine});
    settle(0.3);
    expectAt(card, c.landsInGap ? gap()->position() : home);
    EXPECT_EQ(card->zOrder(), c.landsInGap ? 1 : 0);
    EXPECT_EQ(okPulses(game), c.landsInGap);
    EXPECT_EQ(heard("signs/"), c.landsInGap) << "a sign that lands on the question mark says its name";
  }
}

// Uses the task as create() drew it, since each kind offers the right sign and at least one wrong
// one.
TEST_F(MissedSignTest, ASecondCardInTheGapSendsTheFirstHome) {
  SignCard* first = wrongCard();
  SignCard* second = rightCard();
  // Must be read before the drag; afterwards the card's position is the gap's.
  const Vec2 firstHome = first->position();
  dragIntoGap(first);
  dragIntoGap(second);
  expectAt(first, firstHome);
  EXPECT_EQ(first->zOrder(), 0);
  expectAt(second, gap()->position());
  EXPECT_TRUE(okPulses(game));
}

TEST_F(MissedSignTest, TakingTheCardOutOfTheGapStopsThePulseUnlessItGoesBack) {
  struct Case {
    const char* name;
    bool dropLow;
  } cases[] = {{"dropped low", true}, {"dropped high", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newTask(MissedSignType::Comparison);
    SignCard* card = rightCard();
    const Vec2 home = card->position();
    // Taken before the pulse starts, because pulsing changes the scale and stopping has to bring
    // back exactly this value.
    const float restScale = okButton(game)->scale();
    dragIntoGap(card);
    ASSERT_TRUE(okPulses(game));
    // The low drop ends near the card's home, below the line. The high one misses the gap by 80
    // units but is above the line, so the card returns and the pulse goes on.
    dragCard(card, c.dropLow ? home + Vec2(30, -20) : gap()->position() + Vec2(-80, 10));
    settle(0.3);
    expectAt(card, c.dropLow ? home : gap()->position());
    EXPECT_EQ(okPulses(game), !c.dropLow);
    if (c.dropLow) {
      EXPECT_FLOAT_EQ(okButton(game)->scale(), restScale);
    }
  }
}

TEST_F(MissedSignTest, ADragTheSystemCancelsEndsAsAReleaseWhereTheFingerWas) {
  struct Case {
    const char* name;
    bool high;  // the finger was lost above the line, over the task
  } cases[] = {{"above the line", true}, {"among the answers", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newTask(MissedSignType::Comparison);
    SignCard* card = rightCard();
    const Vec2 home = card->position();
    const Vec2 last = c.high ? gap()->position() + Vec2(20, 0) : home + Vec2(25, -15);
    dragCard(card, last, /*release=*/false);
    // Sent straight to the director for the touch that dragCard left down, at the point of its
    // last move, so the result can be compared with an ordinary release there.
    engine::Director::shared().dispatchTouchCancelled(0, world(last));
    settle(0.3);
    expectAt(card, c.high ? gap()->position() : home);
    EXPECT_EQ(card->zOrder(), c.high ? 1 : 0);
    EXPECT_EQ(okPulses(game), c.high);
  }
}

TEST_F(MissedSignTest, ACardStillMovingOrScalingCannotBePickedUp) {
  struct Case {
    const char* name;
    bool flying;  // else still shrinking back after a tap
  } cases[] = {{"flying home", true}, {"scaling after a tap", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newTask(MissedSignType::Subtraction);
    SignCard* card = rightCard();
    const Vec2 home = card->position();
    if (c.flying) {
      // Let go below the line, so the card sets off for home; dragCard steps just one frame after
      // the release, which leaves it still on its way.
      dragCard(card, home + Vec2(40, -30));
    } else {
      tap(card);
    }
    // Checks the premise: with no action running, the next drag would be an ordinary pick-up and
    // the test would prove nothing.
    ASSERT_GT(card->runningActionCount(), 0);
    // dragCard starts from where the card is at this moment, so a refusal comes from the running
    // action and not from a finger that missed. A card wrongly picked up would end in the gap.
    dragCard(card, gap()->position());
    settle(0.3);
    expectAt(card, home);
    EXPECT_FALSE(okPulses(game));
  }
}

TEST_F(MissedSignTest, TapsSpeakNumbersAndSignsButNotTheQuestionMark) {
  newTask(MissedSignType::Addition);
  std::vector<std::pair<SignCard*, std::string>> cases;
  for (SignCard* card : cards(MissedSign::kTaskCardTag)) {
    // The expected sound follows from the card's text: "7" gives numbers/number_7.mp3.
    cases.emplace_back(card, card->getText() == "=" ? "signs/equal.mp3" : "numbers/number_" + card->getText() + ".mp3");
  }
  const std::map<std::string, std::string> signSounds = {{"<", "signs/less.mp3"}, {">", "signs/more.mp3"},
                                                         {"=", "signs/equal.mp3"}, {"+", "signs/plus.mp3"},
                                                         {"-", "signs/minus.mp3"}};
  for (int tag : {MissedSign::kRightAnswerTag, MissedSign::kOtherAnswerTag}) {
    for (SignCard* card : cards(tag)) cases.emplace_back(card, signSounds.at(card->getText()));
  }
  // An addition has four task cards besides the gap and four or five answers, so eight is the
  // least. It guards against a loop over too few cards passing unnoticed.
  ASSERT_GE(cases.size(), 8u);
  for (const auto& [card, sound] : cases) {
    SCOPED_TRACE(card->getText());
    engine::Audio::clearRecordedEvents();
    const Vec2 before = card->position();
    tap(card);
    EXPECT_TRUE(heard(sound));
    // Lets the tap's scaling end before the position is compared and the next card is tapped.
    settle(0.3);
    expectAt(card, before);
  }
  engine::Audio::clearRecordedEvents();
  tap(gap());
  EXPECT_FALSE(heardAnyPlay());
}

// Follows the change of games by the clock: at 0.2 s the old game is still leaving, at 0.3 s it is
// gone and the next one is above the screen, 0.8 s later that one is still silent, and after 0.3 s
// more it has landed and spoken.
TEST_F(MissedSignTest, TheRightSignIsPraisedAndTheNextGameDropsInAndSpeaksAfterLanding) {
  const float H = host->contentSize().height;
  dragIntoGap(rightCard());
  pressOK(game);
  EXPECT_TRUE(heard("phrases/correct/"));
  // Keeps the finished game alive once the host has dropped it, so its parent and position can
  // still be read.
  engine::RefPtr<AbstractMiniGame> old(game);
  settle(0.2);
  EXPECT_EQ(old->parent(), host) << "still flying out";
  EXPECT_GT(old->position().y, 0);
  settle(0.1);
  EXPECT_EQ(old->parent(), nullptr);
  AbstractMiniGame* next = host->getCurrentGame();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, old.get());
  EXPECT_EQ(next->parent(), host);
  EXPECT_GT(next->position().y, 0.5f * H) << "drops in from above";
  // The next game may be of any kind; every kind's task sound lies in a "games" folder.
  settle(0.8);
  EXPECT_FALSE(heard("/games/")) << "spoke before landing";
  settle(0.3);
  EXPECT_TRUE(heard("/games/"));
  EXPECT_NEAR(next->position().y, 0, 0.01f);
  // The log has not been cleared since OK was pressed, so it holds the praise as well and its last
  // line shows the order of the two.
  const std::vector<std::string> log = test_support::soundLog();
  EXPECT_NE(log.back().find("/games/"), std::string::npos) << "the task sound comes after the praise";
}

TEST_F(MissedSignTest, AWrongSignIsEncouragedAndTheTaskStays) {
  SignCard* card = wrongCard();
  const float restScale = okButton(game)->scale();
  dragIntoGap(card);
  ASSERT_TRUE(okPulses(game));
  // Stops at a moment when the scale is away from rest, so the comparison after OK shows that it
  // was really restored.
  settle(0.1);  // mid pulse
  pressOK(game);
  EXPECT_TRUE(heard("phrases/wrong/"));
  EXPECT_FALSE(okPulses(game));
  EXPECT_FLOAT_EQ(okButton(game)->scale(), restScale);
  // A finished game leaves within 0.3 s, so after a full second a wrongly accepted answer would
  // have changed the host's game.
  settle(1.0);
  EXPECT_EQ(host->getCurrentGame(), game);
  expectAt(card, gap()->position());
}

TEST_F(MissedSignTest, OKWithAnEmptyGapMakesTheQuestionMarkPulse) {
  const float scale = gap()->scale();
  pressOK(game);
  EXPECT_GT(gap()->runningActionCount(), 0);
  EXPECT_FALSE(heardAnyPlay());
  settle(0.9 + 0.1);  // three pulses of 0.3 s
  EXPECT_EQ(gap()->runningActionCount(), 0);
  EXPECT_NEAR(gap()->scale(), scale, 1e-4f);
  EXPECT_EQ(host->getCurrentGame(), game);
}

TEST_F(MissedSignTest, ACardHeldWhileTheGameFliesOutIsLetGoSilently) {
  SignCard* card = rightCard();
  runner->touchDownAt(world(card->position()));
  runner->step();
  engine::RefPtr<AbstractMiniGame> old(game);
  // Posts the completion itself instead of pressing OK, because the finger is busy holding the
  // card and no sign is in the gap.
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game);
  settle(0.3);
  ASSERT_EQ(old->parent(), nullptr);
  engine::Audio::clearRecordedEvents();
  // gap() and world() still go through the game that has left the host; the reference held in old
  // is what keeps that valid.
  runner->touchMoveAt(world(gap()->position()));
  runner->step();
  runner->touchUpAt(world(gap()->position()));
  runner->step();
  EXPECT_FALSE(heard("signs/"));
  settle(1.1);
  EXPECT_NE(host->getCurrentGame(), old.get());
  EXPECT_TRUE(heard("games/gm_tsk_missed_sign.mp3"));
}

// A broken installation: no pictures, fonts or sounds at all.
using MissedSignWithoutAssetsTest = test_support::MiniGameTest;

TEST_F(MissedSignWithoutAssetsTest, TheTaskIsStillLaidOutAndPlaysSilently) {
  ASSERT_TRUE(launch());
  // Set up after the launch but before the game is created, so the application starts normally and
  // only the game's own loading finds nothing.
  test_support::TemporaryAssetRoot empty;
  // Drops the texts already read from the real assets, which would otherwise hide that the table
  // is missing.
  LocalizationManager::forgetLoadedTable();
  auto* game = dynamic_cast<MissedSign*>(land(MissedSign::create()));
  ASSERT_NE(game, nullptr);
  const engine::Size layer = game->contentSize();
  int taskCards = 0, answerCards = 0;
  for (SignCard* card : test_support::findAll<SignCard>(nullptr, game)) {
    SCOPED_TRACE(card->getText());
    EXPECT_EQ(card->scale(), 1) << "an empty card is left at its own size";
    const float fy = card->position().y / layer.height;
    if (card->tag() == MissedSign::kGapTag || card->tag() == MissedSign::kTaskCardTag) {
      ++taskCards;
      EXPECT_NEAR(fy, 0.768f, 1e-3f);
    } else {
      ++answerCards;
      EXPECT_TRUE(std::abs(fy - 0.46f) < 1e-3f || std::abs(fy - 0.22f) < 1e-3f) << fy;
    }
  }
  // Three cards make a comparison, such as 4 ? 9; five make a sum, such as 7 ? 2 = 9. The kind is
  // drawn by create(), so both are allowed.
  EXPECT_TRUE(taskCards == 3 || taskCards == 5);
  // Four answers occur when the second number is 0, because one sign is then left out.
  EXPECT_TRUE(answerCards == 4 || answerCards == 5);

  engine::Audio::clearRecordedEvents();
  runner->tap(0.5f, 0.5f);
  runner->drag(0.3f, 0.4f, 0.35f, 0.8f, 0.3);
  settle(0.5);
  // Calls the OK handler directly with no sender. Nothing has filled the gap, so the same game
  // must still be on the host a second later.
  game->onAcceptButtonClick(nullptr);
  settle(1.0);
  for (const std::string& line : test_support::soundLog()) EXPECT_EQ(line.rfind("play ", 0), std::string::npos) << line;
  EXPECT_EQ(host->getCurrentGame(), game);
}

// One task read back from the cards on screen.
struct Task {
  std::vector<std::string> row;  // left to right, "?" for the gap
  std::string rightSign;
  // A multiset, so a sign offered twice shows up as a difference instead of vanishing.
  std::multiset<std::string> answers;
  int upperRowCards = 0;
};

// Rebuilds the task from tags, texts and positions alone, so it also works for a game that was
// never put on a host. upperRowY is in the game's coordinates; an answer within one unit of it
// counts as upper row.
Task readTask(MissedSign* game, float upperRowY) {
  Task task;
  std::vector<SignCard*> rowCards;
  for (SignCard* card : test_support::findAll<SignCard>(nullptr, game)) {
    if (card->tag() == MissedSign::kGapTag || card->tag() == MissedSign::kTaskCardTag) rowCards.push_back(card);
    if (card->tag() == MissedSign::kRightAnswerTag || card->tag() == MissedSign::kOtherAnswerTag) {
      task.answers.insert(card->getText());
      task.upperRowCards += std::abs(card->position().y - upperRowY) < 1;
    }
    if (card->tag() == MissedSign::kRightAnswerTag) task.rightSign = card->getText();
  }
  // The search result need not follow the layout, so reading order comes from x: the row becomes,
  // say, 7, ?, 2, =, 9, with the gap at index 1.
  std::sort(rowCards.begin(), rowCards.end(), [](SignCard* a, SignCard* b) { return a->position().x < b->position().x; });
  for (SignCard* card : rowCards) task.row.push_back(card->getText());
  return task;
}

// Throws on text that doesn't start with a number, which fails the test if a sign stands where a
// number belongs.
int number(const std::string& text) { return std::stoi(text); }

TEST_F(MissedSignTest, EachKindOfTaskDrawsNumbersInItsRange) {
  const std::multiset<std::string> allSigns = {"<", ">", "+", "-", "="};
  const float upperRowY = 0.46f * game->contentSize().height;
  struct Seen {
    int zeroOperands = 0, equalPairs = 0;
  };
  std::map<MissedSignType, Seen> seen;
  for (long seed = 0; seed < 300; ++seed) {
    // Gives each round its own simulated time, in steps of 7919 from 0 up to 2367781, the same on
    // each run.
    engine::Clock::useSimulatedTime(seed * 7919);
    for (MissedSignType type : {MissedSignType::Addition, MissedSignType::Subtraction, MissedSignType::Comparison}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << static_cast<int>(type));
      game->startNewGame(type);
      const Task task = readTask(game, upperRowY);
      ASSERT_EQ(task.row.at(1), "?");
      std::multiset<std::string> expectedAnswers = allSigns;
      if (type == MissedSignType::Comparison) {
        ASSERT_EQ(task.row.size(), 3u);
        const int a = number(task.row[0]), b = number(task.row[2]);
        EXPECT_TRUE(a >= 0 && a <= 20 && b >= 0 && b <= 20);
        EXPECT_EQ(task.rightSign, a == b ? "=" : (a < b ? "<" : ">"));
        seen[type].equalPairs += a == b;
      } else {
        ASSERT_EQ(task.row.size(), 5u);
        ASSERT_EQ(task.row[3], "=");
        const int first = number(task.row[0]), second = number(task.row[2]), result = number(task.row[4]);
        if (type == MissedSignType::Addition) {
          EXPECT_EQ(task.rightSign, "+");
          EXPECT_EQ(first + second, result);
          EXPECT_TRUE(result >= 1 && result <= 20 && first >= 1 && second >= 0);
          // With a second number of 0 both signs would be right: 7 + 0 = 7 and 7 - 0 = 7. The
          // other sign must therefore be missing from the answers; the subtraction branch mirrors
          // this.
          if (second == 0) expectedAnswers.erase("-");
        } else {
          EXPECT_EQ(task.rightSign, "-");
          EXPECT_EQ(first - second, result);
          EXPECT_TRUE(first >= 1 && first <= 20 && result >= 1 && second >= 0);
          if (second == 0) expectedAnswers.erase("+");
        }
        seen[type].zeroOperands += second == 0;
      }
      EXPECT_EQ(task.answers, expectedAnswers);
      // The upper row takes the larger half: three of five answers, two of four.
      EXPECT_EQ(task.upperRowCards, (static_cast<int>(expectedAnswers.size()) + 1) / 2);
    }
  }
  // The special cases did come up, so the rules above were exercised.
  EXPECT_GT(seen[MissedSignType::Addition].zeroOperands, 0);
  EXPECT_GT(seen[MissedSignType::Subtraction].zeroOperands, 0);
  EXPECT_GT(seen[MissedSignType::Comparison].equalPairs, 0);
}

}  // namespace

namespace {

// How far any value's share may stray from an even share of its range, as a fraction of
// that even share. With the counts below a value's count spreads by at most about 6 % of
// its even share, so a fair generator stays more than four spreads inside.
constexpr double kShareBound = 0.25;

// Expects every value lo..hi in counts, each within kShareBound of an even share of total.
void expectEvenShares(const std::map<int, int>& counts, int lo, int hi, const char* what) {
  SCOPED_TRACE(what);
  int total = 0;
  for (const auto& [value, count] : counts) total += count;
  // For 3000 tasks of three kinds the even share is 1000, so counts from 750 to 1250 pass.
  const double even = static_cast<double>(total) / (hi - lo + 1);
  for (int value = lo; value <= hi; ++value) {
    const auto found = counts.find(value);
    // A value that never came up has no entry; it counts as 0, which lies outside the bound and
    // fails.
    const int count = found == counts.end() ? 0 : found->second;
    EXPECT_NEAR(count, even, kShareBound * even) << "value " << value;
  }
  // The map is sorted, so its first and last keys are the extremes, and strays the loop never
  // visits are caught here. counts must not be empty.
  EXPECT_EQ(counts.begin()->first, lo) << "a value below the range";
  EXPECT_EQ(counts.rbegin()->first, hi) << "a value above the range";
}

// Over many thousands of tasks from the one generator, seeded once as at start: each
// kind, each number of each range and each place of the right card comes up, evenly.
TEST_F(MissedSignTest, EveryValueOfEveryRangeComesUpEvenly) {
  // One fixed seed for the whole test: the long run of draws is what is measured, and a repeat run
  // starts from the same state.
  Random::seed(20260101);
  const float upperRowY = 0.46f * game->contentSize().height;

  std::map<int, int> kinds;
  for (int i = 0; i < 3000; ++i) {
    // Created anew, since here create() must draw the kind itself; startNewGame(type) would fix
    // it. The reference frees each game at the end of its round.
    engine::RefPtr<MissedSign> made(MissedSign::create());
    const Task task = readTask(made.get(), upperRowY);
    // Codes the kinds as 0 for addition, 1 for subtraction and 2 for comparison, which alone has a
    // row of three cards.
    kinds[task.row.size() == 3 ? 2 : task.rightSign == "+" ? 0 : 1]++;
  }
  expectEvenShares(kinds, 0, 2, "kind of task");

  std::map<int, int> sums, addends, minuends, differences, firsts, seconds, rightCardPlaces;
  for (int i = 0; i < 6000; ++i) {
    for (MissedSignType type : {MissedSignType::Addition, MissedSignType::Subtraction, MissedSignType::Comparison}) {
      game->startNewGame(type);
      const Task task = readTask(game, upperRowY);
      if (type == MissedSignType::Addition) {
        sums[number(task.row[4])]++;
        addends[number(task.row[2])]++;
      } else if (type == MissedSignType::Subtraction) {
        minuends[number(task.row[0])]++;
        differences[number(task.row[4])]++;
      } else {
        firsts[number(task.row[0])]++;
        seconds[number(task.row[2])]++;
      }
    }
    // Where the right card lies among the answers, left to right and row by row.
    std::vector<SignCard*> answers = test_support::findAll<SignCard>([](SignCard* card) {
      return card->tag() == MissedSign::kRightAnswerTag || card->tag() == MissedSign::kOtherAnswerTag;
    }, game);
    std::sort(answers.begin(), answers.end(), [](SignCard* a, SignCard* b) {
      // y grows upwards, so the higher row comes first. The exact comparison relies on cards of
      // one row having the very same y.
      return a->position().y != b->position().y ? a->position().y > b->position().y : a->position().x < b->position().x;
    });
    // The inner loop ends with a comparison, so these are its five answers and the places run from
    // 0 to 4.
    for (size_t place = 0; place < answers.size(); ++place)
      if (answers[place]->tag() == MissedSign::kRightAnswerTag) rightCardPlaces[static_cast<int>(place)]++;
  }
  expectEvenShares(sums, 1, 20, "sum of an addition");
  expectEvenShares(minuends, 1, 20, "first number of a subtraction");
  expectEvenShares(firsts, 0, 20, "first number of a comparison");
  expectEvenShares(seconds, 0, 20, "second number of a comparison");
  expectEvenShares(rightCardPlaces, 0, 4, "place of the right card among the five answers of a comparison");
  // The second addend and the difference are drawn below the sum or minuend, so small
  // values come up more often; each still comes up.
  for (const auto* counts : {&addends, &differences}) {
    // Twenty values each: a second addend runs from 0 to 19, as the first is at least 1, and a
    // difference from 1 to 20.
    EXPECT_EQ(counts->size(), 20u);
  }
}

TEST_F(MissedSignTest, EveryPraiseAndEncouragementComesUpEvenly) {
  Random::seed(20260102);
  std::map<std::string, int> praises, encouragements;
  for (int i = 0; i < 6500; ++i) {
    engine::Audio::clearRecordedEvents();
    Utils::playRandomCorrectPhrase();
    Utils::playRandomWrongPhrase();
    const std::vector<std::string> log = test_support::soundLog();
    // The log was cleared at the top of the round, so entry 0 is the praise and entry 1 the
    // encouragement; this needs each call to log exactly one line.
    praises[log.at(0)]++;
    encouragements[log.at(1)]++;
  }
  for (const auto* counts : {&praises, &encouragements}) {
    // Divides by the phrases actually heard: 13 praises give 500 each, with 375 to 625 allowed. A
    // phrase that never played would only raise this share, so the two size checks at the end are
    // needed too.
    const double even = 6500.0 / counts->size();
    for (const auto& [phrase, count] : *counts) EXPECT_NEAR(count, even, kShareBound * even) << phrase;
  }
  EXPECT_EQ(praises.size(), 13u);
  EXPECT_EQ(encouragements.size(), 6u);
}

}  // namespace
