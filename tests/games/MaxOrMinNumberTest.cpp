// The compare-numbers task played through the real host: signs dragged onto the question
// mark and sent home, taps that speak the numbers, OK judging the sign, a drag the system
// cancels, and the numbers the task draws over long runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "games/GameMapLayer.h"
#include "games/MaxOrMinNumber.h"
#include "games/MaxOrMinNumberSignCard.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/Statistics.h"

namespace {

using engine::Vec2;
using test_support::expectAt;

// The numbers of a task as its cards show them.
struct Numbers {
  // -1 lies outside 0 to 99, so a result left at its defaults cannot pass for a drawn task.
  int left = -1, right = -1;
};

// Sorts the number cards by x, so left and right mean what the player sees, whatever order the
// search returns them in. Unless there are exactly two number cards, both values stay -1.
Numbers numbersOf(AbstractMiniGame* game) {
  std::vector<MaxOrMinNumberSignCard*> numbers = test_support::findAll<MaxOrMinNumberSignCard>(
      [](MaxOrMinNumberSignCard* card) { return card->getSignedCardType() == SignedCardType::Number; }, game);
  std::sort(numbers.begin(), numbers.end(),
            [](auto* a, auto* b) { return a->position().x < b->position().x; });
  if (numbers.size() != 2) return {};
  return {std::stoi(numbers[0]->getText()), std::stoi(numbers[1]->getText())};
}

// Sets the generator so that the next two draws of 0..99 satisfy relation. The draws
// right after a seed are never equal (the generator's low bits repeat), so it looks for
// the pair further along one seed's sequence, as a game played some time after start sees.
void prepareDrawsWhere(const std::function<bool(long, long)>& relation) {
  const long kSeed = 42;
  // Tries the pair after 0 skipped draws, then after 1, and so on; with skip at 3 it looks at the
  // fourth and fifth draws of the seed. There is no upper limit, so a relation that no pair
  // satisfies would loop forever. The caller must create the game straight afterwards, since any
  // draw in between shifts the pair.
  for (int skip = 0;; ++skip) {
    Random::seed(kSeed);
    for (int i = 0; i < skip; ++i) Random::below(100);
    const long a = Random::below(100);
    const long b = Random::below(100);
    if (!relation(a, b)) continue;
    // Looking at the pair used it up, so the sequence is wound back to the point just before it.
    Random::seed(kSeed);
    for (int i = 0; i < skip; ++i) Random::below(100);
    return;
  }
}

class MaxOrMinNumberTest : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    ASSERT_TRUE(launch());
    start(MaxOrMinNumber::create());
  }

  // Puts a new task on the host and points game at it. The card helpers search under game, so card
  // pointers fetched before this call belong to the earlier task and must be fetched again. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void start(MaxOrMinNumber* newGame) {
    game = dynamic_cast<MaxOrMinNumber*>(land(newGame));
    ASSERT_NE(game, nullptr);
    // The landing tests measure offsets in card sizes; with a width of 0 every sideways offset
    // would shrink to nothing.
    ASSERT_GT(card("?")->contentSize().width, 0) << "card pictures are missing";
  }

  // Finds a card by both its text and its type and gives nullptr if there is none. The question
  // mark is itself of type Sign, which is why gap() can use the default.
  MaxOrMinNumberSignCard* card(const std::string& text, SignedCardType type = SignedCardType::Sign) const {
    auto found = test_support::findAll<MaxOrMinNumberSignCard>(
        [&](MaxOrMinNumberSignCard* c) { return c->getText() == text && c->getSignedCardType() == type; }, game);
    return found.empty() ? nullptr : found.front();
  }
  MaxOrMinNumberSignCard* gap() const { return card("?"); }
  // Needs at least one number card, because front and back of an empty vector are undefined.
  MaxOrMinNumberSignCard* numberCard(bool left) const {
    auto numbers = test_support::findAll<MaxOrMinNumberSignCard>(
        [](MaxOrMinNumberSignCard* c) { return c->getSignedCardType() == SignedCardType::Number; }, game);
    std::sort(numbers.begin(), numbers.end(), [](auto* a, auto* b) { return a->position().x < b->position().x; });
    return left ? numbers.front() : numbers.back();
  }
  // Read from the cards at each call, so it follows the task now in play: 3 and 8 give "<", 8 and
  // 3 give ">", 5 and 5 give "=".
  std::string rightSign() const {
    const Numbers n = numbersOf(game);
    return n.left < n.right ? "<" : (n.left > n.right ? ">" : "=");
  }
  // Gives ">" when "<" is right, and "<" in both other cases, so it is wrong for equal numbers as
  // well.
  std::string aWrongSign() const { return rightSign() == "<" ? ">" : "<"; }

  // Card positions are in the game's own coordinates, while the runner touches world points. Every
  // touch on a card or target is converted here.
  Vec2 world(Vec2 local) const { return game->convertToWorld(local); }

  // Puts a finger on the card, drags it in a few frames and lifts it at local.
  void dragCard(MaxOrMinNumberSignCard* dragged, Vec2 local, double holdSeconds = 0.15) {
    runner->touchDownAt(world(dragged->position()));
    // The default hold gives the card time to bring its centre under the finger before the drag. A
    // hold of 0 skips that wait, for a drop that must follow another at once.
    runner->advance(holdSeconds);
    moveFinger(local);
    runner->touchUpAt(world(local));
    // One frame lets the release take effect, but the flight that follows is still under way when
    // this returns. Callers that need the card at rest settle afterwards.
    runner->step();
  }
  void holdCard(MaxOrMinNumberSignCard* held) {
    runner->touchDownAt(world(held->position()));
    runner->advance(0.15);  // its centre has come under the finger
  }
  // Arrives in two moves, a frame apart, the first 20 short of the target on both axes, so the
  // drag passes through a point on the way instead of jumping.
  void moveFinger(Vec2 local) {
    runner->touchMoveAt(world(local + Vec2(-20, -20)));
    runner->step();
    runner->touchMoveAt(world(local));
    runner->step();
  }
  void dropOnQuestionMark(MaxOrMinNumberSignCard* dropped) {
    // Lets go a little off the centre on purpose: a test that then finds the sign exactly on the
    // question mark knows it was moved there and not just left under the finger.
    dragCard(dropped, gap()->position() + Vec2(10, -8));
    settle(0.3);
  }

  MaxOrMinNumber* game = nullptr;
};

TEST_F(MaxOrMinNumberTest, EveryRelationIsAskedForAndOnlyItsSignIsRight) {
  struct Case {
    const char* name;
    std::function<bool(long, long)> relation;
    const char* sign;
    const char* sound;
  } cases[] = {
      {"equal numbers", [](long a, long b) { return a == b; }, "=", "signs/equal.mp3"},
      {"the left one smaller", [](long a, long b) { return a < b; }, "<", "signs/less.mp3"},
      {"the left one bigger", [](long a, long b) { return a > b; }, ">", "signs/more.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before create(), because the numbers are drawn while the task is being built.
    prepareDrawsWhere(c.relation);
    start(MaxOrMinNumber::create());
    const Numbers n = numbersOf(game);
    ASSERT_TRUE(c.relation(n.left, n.right)) << n.left << " " << n.right;
    // Both wrong signs are tried on the same task. That works because a wrong answer sends the
    // sign home and keeps the task, so the second one meets an empty question mark.
    for (const char* wrong : {"<", ">", "="}) {
      if (std::string(wrong) == c.sign) continue;
      SCOPED_TRACE(wrong);
      MaxOrMinNumberSignCard* sign = card(wrong);
      const Vec2 home = sign->position();
      dropOnQuestionMark(sign);
      ASSERT_TRUE(okPulses(game));
      // Cleared after the drop, since the drop speaks the sign; what is heard from here on comes
      // from OK.
      engine::Audio::clearRecordedEvents();
      pressOK(game);
      EXPECT_TRUE(heard("phrases/wrong/"));
      EXPECT_FALSE(okPulses(game));
      settle(0.3);
      expectAt(sign, home);
      EXPECT_EQ(sign->zOrder(), 0);
      EXPECT_EQ(host->getCurrentGame(), game);
    }
    engine::Audio::clearRecordedEvents();
    dropOnQuestionMark(card(c.sign));
    EXPECT_TRUE(heard(c.sound)) << "a sign dropped on the question mark speaks itself";
    // Holds a reference of its own, so the old task can still be asked for its parent after the
    // host has let it go.
    engine::RefPtr<AbstractMiniGame> old(game);
    pressOK(game);
    EXPECT_TRUE(heard("phrases/correct/"));
    settle(0.3);
    EXPECT_EQ(old->parent(), nullptr) << "a right answer sends the task away";
  }
}

TEST_F(MaxOrMinNumberTest, ASignLandsOnTheQuestionMarkOnlyWhenLetGoOverIt) {
  struct Case {
    const char* name;
    // Counted in card sizes from the centre of the question mark, so the cases fit any picture
    // size. On a card 100 wide, 0.45 is 45 from the centre and inside the edge at 50, while 0.55
    // is 55 and outside it.
    Vec2 offsetFromQuestionMark;  // where the finger lifts
    bool lands;
  } cases[] = {
      {"over its middle", {0, 0}, true},
      {"just inside its corner", {0.45f, 0.45f}, true},
      {"just outside its edge", {0.55f, 0}, false},
      {"far below, between the signs", {0.3f, -1.6f}, false},
      {"on a number", {-1.2f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(MaxOrMinNumber::create());
    MaxOrMinNumberSignCard* sign = card(">");
    const Vec2 home = sign->position();
    const engine::Size size = gap()->boundingBox().size;
    const Vec2 target = gap()->position() + Vec2(c.offsetFromQuestionMark.x * size.width,
                                                 c.offsetFromQuestionMark.y * size.height);
    dragCard(sign, target);
    settle(0.3);
    expectAt(sign, c.lands ? gap()->position() : home);
    // A sign on the question mark lies at order 5, above the cards at 0, and is back at 0 once
    // home.
    EXPECT_EQ(sign->zOrder(), c.lands ? 5 : 0);
    EXPECT_EQ(okPulses(game), c.lands);
    EXPECT_EQ(heard("signs/more.mp3"), c.lands);
  }
}

TEST_F(MaxOrMinNumberTest, ASecondSignOnTheQuestionMarkSendsTheFirstHome) {
  struct Case {
    const char* name;
    bool quick;  // the second sign is dropped before the first has come to rest
  } cases[] = {{"after the first has landed", false}, {"while the first still flies there", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(MaxOrMinNumber::create());
    MaxOrMinNumberSignCard* first = card("<");
    MaxOrMinNumberSignCard* second = card("=");
    const Vec2 firstHome = first->position();
    dragCard(first, gap()->position());
    // In the quick case nothing is waited for here, and the second drag has no hold, so the second
    // sign arrives while the first is still moving.
    if (!c.quick) settle(0.3);
    dragCard(second, gap()->position(), c.quick ? 0.0 : 0.15);
    if (c.quick) {
      ASSERT_GT(first->runningActionCount(), 0) << "the first sign had not landed yet";
    }
    settle(0.3);
    expectAt(first, firstHome);
    EXPECT_EQ(first->zOrder(), 0);
    // Only one sign can hold the question mark, and the newest one wins; OK goes on pulsing
    // because the place is filled again.
    expectAt(second, gap()->position());
    EXPECT_TRUE(okPulses(game));
  }
}

TEST_F(MaxOrMinNumberTest, ASignTakenOffTheQuestionMarkLeavesItEmptyUnlessPutBack) {
  struct Case {
    const char* name;
    bool putBack;
  } cases[] = {{"dropped elsewhere", false}, {"dropped on it again", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(MaxOrMinNumber::create());
    // The right sign is used so that OK in the case where it is put back must give the praise,
    // which shows the sign is judged again after being lifted.
    MaxOrMinNumberSignCard* sign = card(rightSign());
    const Vec2 home = sign->position();
    dropOnQuestionMark(sign);
    ASSERT_TRUE(okPulses(game));
    // The drop elsewhere ends 40 and 30 away from home, so finding the sign at home proves that it
    // travelled back.
    dragCard(sign, c.putBack ? gap()->position() + Vec2(-15, 12) : home + Vec2(40, 30));
    settle(0.3);
    expectAt(sign, c.putBack ? gap()->position() : home);
    EXPECT_EQ(okPulses(game), c.putBack);
    engine::Audio::clearRecordedEvents();
    pressOK(game);
    if (c.putBack) {
      EXPECT_TRUE(heard("phrases/correct/"));
    } else {
      // The shared part of the path covers both the right and the wrong phrases, so this rules out
      // any verdict.
      EXPECT_FALSE(heard("phrases/")) << "an empty question mark is not judged";
      EXPECT_GT(gap()->runningActionCount(), 0) << "it pulses instead";
    }
  }
}

TEST_F(MaxOrMinNumberTest, OKAfterAWrongSignAtOncePulsesTheEmptyQuestionMark) {
  // Taken before any pulse, to check at the end that the pulsing leaves the card at its old size.
  const float scale = gap()->scale();
  dropOnQuestionMark(card(aWrongSign()));
  pressOK(game);
  ASSERT_TRUE(heard("phrases/wrong/"));
  engine::Audio::clearRecordedEvents();
  // Pressed with no settling, while the wrong sign may still be on its way home: the question mark
  // has to count as empty from the verdict on, not from the sign's arrival.
  pressOK(game);
  EXPECT_FALSE(heard("phrases/"));
  EXPECT_GT(gap()->runningActionCount(), 0);
  pressOK(game);
  // One set of pulses takes 0.9 s and fits into the second waited here; two sets in a row would
  // take 1.8 s and still be running.
  settle(1.0);  // three pulses of 0.3 s, not restarted by the second press
  EXPECT_EQ(gap()->runningActionCount(), 0);
  EXPECT_NEAR(gap()->scale(), scale, 1e-4f);
  EXPECT_EQ(host->getCurrentGame(), game);
}

TEST_F(MaxOrMinNumberTest, OKWhileTheSignStillFliesOntoTheQuestionMarkWaits) {
  // Uses dragCard and not dropOnQuestionMark, which would wait until the sign had landed.
  dragCard(card(rightSign()), gap()->position());
  pressOK(game);
  EXPECT_FALSE(heard("phrases/"));
  settle(0.3);
  // The same sign is judged once it lies still, so the early press neither used up the answer nor
  // sent the sign away.
  pressOK(game);
  EXPECT_TRUE(heard("phrases/correct/"));
}

TEST_F(MaxOrMinNumberTest, TappingANumberSpeaksItAndPulsesItButNotDuringThePulse) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    MaxOrMinNumberSignCard* number = numberCard(left);
    const std::string sound = "numbers/number_" + number->getText() + ".mp3";
    const float scale = number->scale();
    engine::Audio::clearRecordedEvents();
    tap(number);
    // Compares the whole log, not just a part of it, so a second sound or a repeat would fail too.
    EXPECT_EQ(test_support::soundLog(), std::vector<std::string>{"play sounds/en/" + sound});
    EXPECT_GT(number->runningActionCount(), 0);
    // Stops 0.4 s into the pulse for the second tap. The pulse must be over after 0.6 s more, so a
    // tap that started it again would also show in the checks below.
    settle(0.4);
    engine::Audio::clearRecordedEvents();
    tap(number);
    EXPECT_TRUE(test_support::soundLog().empty()) << "a tap during the pulse is silent";
    settle(0.6);
    EXPECT_EQ(number->runningActionCount(), 0);
    EXPECT_NEAR(number->scale(), scale, 1e-4f);
    expectAt(card("<"), card("<")->getFirstPoint());
  }
}

TEST_F(MaxOrMinNumberTest, ASecondTouchIsRefusedWhileASignIsHeld) {
  MaxOrMinNumberSignCard* held = card("<");
  holdCard(held);
  // A second finger, built by hand and handed straight to the game. Its id differs from that of
  // the finger holding the sign, and equal start, previous and current points make it a touch that
  // has not moved yet.
  engine::Touch other;
  other.id = 7;
  other.location = world(card("=")->position());
  other.startLocation = other.previousLocation = other.location;
  // False means the game does not claim the touch. The rest of the test shows that the refusal
  // leaves the first drag alive and the other sign at home.
  EXPECT_FALSE(game->onTouchBegan(other));
  moveFinger(gap()->position());
  runner->touchUpAt(world(gap()->position()));
  settle(0.3);
  expectAt(held, gap()->position());
  expectAt(card("="), card("=")->getFirstPoint());
}

TEST_F(MaxOrMinNumberTest, ADragTheSystemCancelsEndsAsAReleaseWhereTheFingerWas) {
  struct Case {
    const char* name;
    bool overQuestionMark;
  } cases[] = {{"over the question mark", true}, {"away from it", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(MaxOrMinNumber::create());
    MaxOrMinNumberSignCard* sign = card("=");
    const Vec2 home = sign->position();
    const Vec2 last = c.overQuestionMark ? gap()->position() : home + Vec2(-60, 50);
    holdCard(sign);
    // The finger is moved first so that the cancel comes at a known place, which decides whether
    // the sign lands or goes home.
    moveFinger(last);
    // Takes the place of touchUpAt: the finger is never lifted, so the cancel alone has to end the
    // drag.
    engine::Director::shared().dispatchTouchCancelled(0, world(last));
    settle(0.3);
    expectAt(sign, c.overQuestionMark ? gap()->position() : home);
    EXPECT_EQ(okPulses(game), c.overQuestionMark);
    // The game takes touches again: a number still speaks, a sign can still be dragged.
    engine::Audio::clearRecordedEvents();
    // If the cancelled drag still counted as held, these touches would be refused like a second
    // finger. In the first case the drop also has to push the landed "=" off the question mark.
    tap(numberCard(true));
    EXPECT_TRUE(heard("numbers/number_"));
    MaxOrMinNumberSignCard* next = card("<");
    dropOnQuestionMark(next);
    expectAt(next, gap()->position());
  }
}

TEST_F(MaxOrMinNumberTest, ASignHeldPastTheScreenEdgeStaysOnScreen) {
  MaxOrMinNumberSignCard* sign = card(">");
  holdCard(sign);
  const engine::Size visible = engine::Director::shared().visibleSize();
  runner->touchMoveAt(world({visible.width - 2, 2}));  // the game's lower-right corner
  runner->step();
  // The centre is kept one radius from each edge. With a width of 1000 and a radius of 60, a
  // finger at 998, 2 leaves the card at 940, 60.
  const float r = sign->radius();
  EXPECT_NEAR(sign->position().x, visible.width - r, 0.5f);
  EXPECT_NEAR(sign->position().y, r, 0.5f);
  runner->touchUpAt(world({visible.width - r, r}));
  settle(0.3);
  expectAt(sign, sign->getFirstPoint());
}

TEST_F(MaxOrMinNumberTest, OneRoundToAWrongAndThenARightAnswerOnEveryScreenInBothLanguages) {
  onEveryScreenInBothLanguages([&](const test_support::ScreenShape& screen, const std::string& language) {
    // Holds both the screen and the language, so the pictures of one round do not overwrite those
    // of another.
    const std::string shot = "compare_numbers_" + std::string(screen.name) + "_" + language;
    start(MaxOrMinNumber::create());
    test_support::expectClearOfTheFrame(
        game, test_support::findAll<engine::Node>([](engine::Node* n) { return dynamic_cast<SignCard*>(n); }, game));
    keepShot(shot + "_1_task");
    // With the language in the path, the checks below also show that the phrases come from the
    // current language and not just from any.
    const std::string sounds = "sounds/" + language + "/";
    MaxOrMinNumberSignCard* wrong = card(aWrongSign());
    dropOnQuestionMark(wrong);
    keepShot(shot + "_2_wrong_sign");
    pressOK(game);
    EXPECT_TRUE(heard(sounds + "phrases/wrong/"));
    // A short wait catches the sign just after the verdict for the picture; the longer one after
    // it lets the sign reach home before its place is checked.
    settle(0.1);
    keepShot(shot + "_3_wrong_seen");
    settle(0.5);
    expectAt(wrong, wrong->getFirstPoint());
    dropOnQuestionMark(card(rightSign()));
    pressOK(game);
    EXPECT_TRUE(heard(sounds + "phrases/correct/"));
    settle(0.1);
    keepShot(shot + "_4_right");
    settle(0.2);
    // 0.3 s after the right answer the host must already show another game.
    EXPECT_NE(host->getCurrentGame(), game);
  });
}

// The draws, on a tree without pictures so that thousands of tasks build fast.
class MaxOrMinNumberDrawsTest : public test_support::GamesWithoutAssetsTest {
 protected:
  // Reads the numbers from a task that is never put on the host. The numbers are copied out before
  // the pool is drained, and the reference ends with the call, so thousands of tasks do not pile
  // up in memory.
  Numbers nextTask() {
    engine::RefPtr<MaxOrMinNumber> game(MaxOrMinNumber::create());
    Numbers n = numbersOf(game.get());
    engine::AutoreleasePool::drain();
    return n;
  }
};

TEST_F(MaxOrMinNumberDrawsTest, BothNumbersCoverZeroToNinetyNineEvenlyAndEveryRelationComesUp) {
  const long seeds[] = {1, 2, 1000000, 1700000000};
  // Four seeds make 3200 tasks, so each of the 100 numbers is expected about 32 times on either
  // side.
  const int tasksPerSeed = 800;
  std::map<int, long> lefts, rights, differences;
  long equal = 0, total = 0;
  for (long seed : seeds) {
    SCOPED_TRACE(seed);
    Random::seed(seed);
    for (int i = 0; i < tasksPerSeed; ++i) {
      const Numbers n = nextTask();
      ASSERT_TRUE(n.left >= 0 && n.left <= 99 && n.right >= 0 && n.right <= 99) << n.left << " " << n.right;
      ++lefts[n.left];
      ++rights[n.right];
      ++differences[n.right - n.left];
      equal += n.left == n.right;
      ++total;
    }
  }
  // A hundred possible numbers leave 99 degrees of freedom, hence the bound for 99.
  for (const auto* tally : {&lefts, &rights}) {
    EXPECT_EQ(tally->size(), 100u) << "every number from 0 to 99 comes up";
    EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(*tally, 100)),
              test_support::chiSquareBound(99));
  }
  // Equal numbers, asking for "=", come about once in a hundred tasks.
  EXPECT_GT(equal, total / 100 / 2);
  // For 3200 tasks about 32 equal pairs are expected; the two limits accept 17 to 63.
  EXPECT_LT(equal, total / 100 * 2);
  // Even the rarest differences here, 4 either way, belong to 96 of the 10,000 possible pairs, or
  // about 31 of 3200 tasks, so a count of 0 points to the draw and not to chance.
  for (int difference = -4; difference <= 4; ++difference)
    EXPECT_GT(differences[difference], 0) << "a difference of " << difference << " never came";
  // Consecutive tasks are independent: the next left number does not follow the last one.
  std::map<int, long> nextAfterSmall;
  // Starts each seed again and takes 600 neighbouring pairs from it. About half of the 2400 pairs
  // follow a left number below 50, which puts some 120 in each of the ten bins.
  for (long seed : seeds) {
    Random::seed(seed);
    Numbers previous = nextTask();
    for (int i = 0; i < 600; ++i) {
      const Numbers n = nextTask();
      // Bins by tens, so 37 falls into bin 3. If a small number tended to bring another small one,
      // the low bins would fill up and the shares would no longer be even.
      if (previous.left < 50) ++nextAfterSmall[n.left / 10];
      previous = n;
    }
  }
  EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(nextAfterSmall, 10)),
            test_support::chiSquareBound(9));
}

}  // namespace
