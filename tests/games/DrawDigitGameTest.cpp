// The trace-the-digit task played through the real host: where each digit's targets lie,
// how the finger's square ticks them off, where paint goes, and OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Director.h"
#include "games/DrawDigitGame.h"
#include "games/DrawDigitTargets.h"
#include "tests/games/MiniGameTestSupport.h"

namespace {

using engine::Vec2;

// Plays the digit-tracing task with touches given in scene coordinates, stepping the runner so
// that the game has handled a touch before a test reads the outcome. Results come from two places:
// the card's targets tell what is ticked, and the paint node tells where paint lies. A test begins
// with a seven on the card unless it calls showDigit or start again, and index 3 in the tests is
// that seven's foot. The helpers reach the card through game at each call, so they follow a new
// digit, a new screen or a moved card.
class DrawDigitGameTest : public test_support::MiniGameTest {
 protected:
  // A failed ASSERT inside start returns only from start, but GoogleTest still skips the test body
  // after a fatal failure during SetUp.
  void SetUp() override {
    MiniGameTest::SetUp();
    start(DigitType::Seven);
  }

  void start(DigitType type, int width = 1280, int height = 768) {
    game = dynamic_cast<DrawDigitGame*>(play([] { return DrawDigitGame::create(); }, width, height));
    ASSERT_NE(game, nullptr);
    game->showDigit(type);
    runner->step();
    ASSERT_GT(card()->contentSize().width, 0) << "the digit picture is missing";
  }

  DrawDigitCard* card() const { return game->getDigitCard(); }
  engine::PaintNode* paint() const { return game->getPaint(); }
  // Whether paint lies at a point of the scene.
  bool paintedAt(Vec2 world) const { return paint()->colorAt(game->convertToLocal(world)).a > 0.5f; }
  DrawDigitDestinationPoint* target(size_t i) const { return card()->getDestinationPoints().at(i); }
  // Counted afresh from the targets at each call, so the difference between two calls is what the
  // touches between them ticked.
  int ticked() const {
    int n = 0;
    for (DrawDigitDestinationPoint* point : card()->getDestinationPoints()) n += point->isCheck() ? 1 : 0;
    return n;
  }
  // A point of the card's local space (targets live there) in the scene.
  Vec2 worldOnCard(Vec2 local) const { return card()->convertToWorld(local); }
  // The middle is found in card units and converted last, so the result fits the card's present
  // place and scale. Ask again after moving the card.
  Vec2 centreOf(size_t i) const {
    const engine::Rect r = target(i)->getPointRect();
    return worldOnCard({r.midX(), r.midY()});
  }
  // The game's on-screen box, in the scene's coordinates.
  engine::Rect gameBox() const { return host->toWorld().boundsOf(game->boundingBox()); }

  void moveTo(Vec2 world) {
    runner->touchMoveAt(world);
    runner->step();
  }
  // One stroke through the world points; checks that no event ticks more than one target.
  void stroke(const std::vector<Vec2>& points) {
    // The list needs at least one point, since its first and last are read without a check.
    runner->touchDownAt(points.front());
    runner->step();
    // Taken after the touch-down is handled, so a target ticked by the finger going down is not
    // charged to the first move.
    int before = ticked();
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = points[i - 1], to = points[i];
      // Moves are about 10 units long: 95 units give 9 moves of some 10.6 each. A distance of 4
      // gives int(0.4) = 0, which max lifts to 1, so the end point is still visited and the
      // division below is never by zero.
      const int steps = std::max(1, int(std::hypot(to.x - from.x, to.y - from.y) / 10));
      for (int s = 1; s <= steps; ++s) {
        moveTo(from + (to - from) * (float(s) / float(steps)));
        EXPECT_LE(ticked() - before, 1) << "one target per touch event";
        before = ticked();
      }
    }
    runner->touchUpAt(points.back());
    runner->step();
  }
  // Every target's centre, each next one the nearest left, as a child would go along.
  std::vector<Vec2> pathThroughTargets() const {
    // Greedy walk from the first target of the table. At least one target is needed, because
    // front() is read at once.
    std::vector<Vec2> left;
    for (size_t i = 0; i < card()->getDestinationPoints().size(); ++i) left.push_back(centreOf(i));
    std::vector<Vec2> path{left.front()};
    left.erase(left.begin());
    while (!left.empty()) {
      // Distances are measured from path.back(), which stays put during the search because the new
      // point is appended only afterwards. Among equally near targets min_element keeps the
      // earliest.
      auto nearest = std::min_element(left.begin(), left.end(), [&](Vec2 a, Vec2 b) {
        return std::hypot(a.x - path.back().x, a.y - path.back().y) < std::hypot(b.x - path.back().x, b.y - path.back().y);
      });
      path.push_back(*nearest);
      // Erasing invalidates the iterator, so its point has to be copied into the path first.
      left.erase(nearest);
    }
    return path;
  }

  DrawDigitGame* game = nullptr;
};

// The expected digit and target count are written out by hand here, so that a mistake in the
// game's own picture table shows up.
struct DigitCase {
  DigitType type;
  int digit;
  int targets;
};

const DigitCase kDigits[] = {
    {DigitType::One, 1, 6},   {DigitType::Two, 2, 8},   {DigitType::Three, 3, 7}, {DigitType::Four, 4, 6},
    {DigitType::Five, 5, 5},  {DigitType::Six, 6, 6},   {DigitType::Seven, 7, 4}, {DigitType::Eight, 8, 7},
    {DigitType::Nine, 9, 8},  {DigitType::Zero, 0, 8},
};

TEST_F(DrawDigitGameTest, EachDigitLaysItsTargetsOnAFifteenByTwentyFiveGridOfItsPicture) {
  for (const DigitCase& c : kDigits) {
    // The enum value is the index into the picture table, so both must keep the same order. The
    // digit check below catches a table that has slipped.
    const DrawDigitPicture& picture = drawDigitPictures().at(size_t(c.type));
    SCOPED_TRACE(picture.file);
    game->showDigit(c.type);
    EXPECT_EQ(picture.digit, c.digit);
    ASSERT_EQ(card()->getDestinationPoints().size(), size_t(c.targets));
    const engine::Size size = card()->contentSize();
    EXPECT_LT(size.width, size.height) << "portrait";
    // Cells scale with the picture: one of 300 by 500 would have cells of 20 by 20, and a table
    // entry (3, 4) would start at (60, 80).
    const float cw = size.width / 15, ch = size.height / 25;
    for (size_t i = 0; i < picture.targets.size(); ++i) {
      const engine::Rect r = target(i)->getPointRect();
      EXPECT_FLOAT_EQ(r.origin.x, picture.targets[i].x * cw);
      EXPECT_FLOAT_EQ(r.origin.y, picture.targets[i].y * ch);
      EXPECT_FLOAT_EQ(r.size.width, cw);
      EXPECT_FLOAT_EQ(r.size.height, ch);
      EXPECT_TRUE(engine::Rect(0, 0, size.width, size.height).contains({r.maxX(), r.maxY()})) << "target " << i;
    }
  }
}

TEST_F(DrawDigitGameTest, TheFingersThirtyUnitSquareTicksATargetItTouches) {
  // The seven's last target sits alone at the foot of the digit.
  const size_t foot = 3;
  struct SquareCase {
    const char* name;
    Vec2 offset;  // of the finger from the target cell's left edge at mid height, card units
    bool ticks;
  };
  // This copy stays valid when showDigit is called in the loop, because the cell depends only on
  // the digit and its picture size.
  const engine::Rect cell = target(foot)->getPointRect();
  // The square reaches 15 units to each side of the finger. At 14 units from the cell it overlaps
  // by 1 and ticks; at 16 it falls 1 short. Heights count from the cell's middle, so the last case
  // subtracts half the cell as well.
  const SquareCase cases[] = {
      {"on the cell", {cell.size.width / 2, 0}, true},
      {"14 units left of the cell", {-14, 0}, true},
      {"16 units left of the cell", {-16, 0}, false},
      {"14 units right of the cell", {cell.size.width + 14, 0}, true},
      {"16 units right of the cell", {cell.size.width + 16, 0}, false},
      {"16 units below the cell", {cell.size.width / 2, -cell.size.height / 2 - 16}, false},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Showing the digit again clears the tick of the case before; without it the expected counts
    // of 0 and 1 would not hold.
    game->showDigit(DigitType::Seven);
    runner->tapAt(worldOnCard({cell.minX() + c.offset.x, cell.midY() + c.offset.y}));
    runner->step();
    EXPECT_EQ(target(foot)->isCheck(), c.ticks);
    EXPECT_EQ(ticked(), c.ticks ? 1 : 0);
  }
}

TEST_F(DrawDigitGameTest, TargetsTickInAnyOrderAndBySeparateStrokes) {
  const std::vector<size_t> order = {3, 0, 2, 1};
  for (size_t n = 0; n < order.size(); ++n) {
    runner->tapAt(centreOf(order[n]));
    runner->step();
    EXPECT_TRUE(target(order[n])->isCheck());
    // An exact count shows two things: the tap ticked no neighbour, and earlier ticks outlived the
    // lifting of the finger.
    EXPECT_EQ(ticked(), int(n + 1));
  }
  EXPECT_TRUE(game->isGameFinished());
}

TEST_F(DrawDigitGameTest, TouchesOffTheCardPaintButTickNothing) {
  const engine::Size size = card()->contentSize();
  const Vec2 left = worldOnCard({-40, size.height / 2}), right = worldOnCard({size.width + 40, size.height / 2});
  // Beside the card, level with the seven's foot: the square would reach a target if the
  // card's box were not asked first.
  stroke({left, worldOnCard({-40, 0}), worldOnCard({-16, 0})});
  stroke({right, worldOnCard({size.width + 40, size.height})});
  EXPECT_EQ(ticked(), 0);
  EXPECT_TRUE(paintedAt(left)) << "the paint went where the finger went";
  EXPECT_TRUE(paintedAt(right));
}

TEST_F(DrawDigitGameTest, NoPaintWithinThirtyUnitsOfTheGamesEdgeAndTheNextStrokeStartsAfresh) {
  const engine::Rect box = gameBox();
  // Mid height keeps the stroke far from the top and bottom edges, so only the left one can stop
  // the paint.
  const float y = box.midY();
  auto at = [&](float x) { return Vec2(box.minX() + x, y); };  // x units in from the left edge
  runner->touchDownAt(at(130));
  runner->step();
  EXPECT_TRUE(paintedAt(at(130))) << "a round end where the finger went down";
  // The point checked next, 110, is halfway between 130 and 90, away from both finger positions,
  // so it tests the joining band.
  moveTo(at(90));
  EXPECT_TRUE(paintedAt(at(110))) << "a band to the finger";
  moveTo(at(29));
  EXPECT_FALSE(paintedAt(at(29))) << "no paint within 30 units of the edge";
  EXPECT_FALSE(paintedAt(at(55))) << "no band towards the edge either";
  moveTo(at(31));
  EXPECT_TRUE(paintedAt(at(31))) << "back inside: a new stroke";
  EXPECT_FALSE(paintedAt(at(60))) << "that does not join the old one across the edge";
  // Counting the pixels of the whole paint shows additions anywhere, which a check of single
  // points could miss.
  const long before = paint()->paintedPixelCount();
  moveTo(at(31));
  EXPECT_EQ(paint()->paintedPixelCount(), before) << "a resting finger adds only its round end";
  moveTo(at(50));
  EXPECT_TRUE(paintedAt(at(40)));
  runner->touchUpAt(at(50));
  runner->step();

  const long painted = paint()->paintedPixelCount();
  runner->touchDownAt(at(10));
  runner->step();
  moveTo(at(12));
  EXPECT_EQ(paint()->paintedPixelCount(), painted) << "a stroke in the edge band paints nothing";
  runner->touchUpAt(at(12));
  runner->step();
}

// The system may take a touch away (a window losing the pointer): the stroke ends there as
// when the finger is lifted, and the next stroke, begun in the edge band and moved in,
// starts afresh instead of joining the taken stroke's end.
TEST_F(DrawDigitGameTest, AStrokeTheSystemCancelsEndsAsALiftedOne) {
  const engine::Rect box = gameBox();
  const float y = box.midY();
  auto at = [&](float x) { return Vec2(box.minX() + x, y); };  // x units in from the left edge
  struct EndCase {
    const char* name;
    std::function<void(Vec2)> end;
  };
  const EndCase ends[] = {
      {"lifted", [this](Vec2 where) { runner->touchUpAt(where); }},
      {"cancelled", [](Vec2 where) { engine::Director::shared().dispatchTouchCancelled(0, where); }},
  };
  std::vector<long> painted;
  for (const EndCase& c : ends) {
    SCOPED_TRACE(c.name);
    game->showDigit(DigitType::Seven);
    runner->touchDownAt(at(300));
    runner->step();
    moveTo(at(340));
    c.end(at(340));
    runner->step();
    runner->touchDownAt(at(10));
    runner->step();
    moveTo(at(60));
    EXPECT_TRUE(paintedAt(at(60))) << "the new stroke paints where the finger came in";
    EXPECT_FALSE(paintedAt(at(200))) << "no band from the old stroke's end to the new finger";
    runner->touchUpAt(at(60));
    runner->step();
    painted.push_back(paint()->paintedPixelCount());
    EXPECT_EQ(ticked(), 0);
    EXPECT_FALSE(okPulses(game));
  }
  EXPECT_EQ(painted.front(), painted.back()) << "the same paint either way";
}

TEST_F(DrawDigitGameTest, AFingerNearTheEdgeOverTheCardStillTicks) {
  // A card fitted into a small screen's game can reach the painting area's edge only in a
  // test: put the seven's foot within 30 units of the game's left edge.
  const engine::Rect box = gameBox();
  const Vec2 foot = centreOf(3);
  // The card's position is in the game's space, so both world points are converted before they are
  // subtracted. Their difference moves the foot to 10 units from the edge at the same height.
  card()->setPosition(card()->position() + game->convertToLocal({box.minX() + 10, foot.y}) - game->convertToLocal(foot));
  const long before = paint()->paintedPixelCount();
  // The centre is worked out again because the card has moved; foot still holds the old place.
  runner->tapAt(centreOf(3));
  runner->step();
  EXPECT_TRUE(target(3)->isCheck());
  EXPECT_EQ(paint()->paintedPixelCount(), before) << "no paint in the edge band";
}

TEST_F(DrawDigitGameTest, ATapOnTheLastTargetIsAlreadyRightAndOKFlickersOnTheNextMove) {
  for (size_t i = 0; i < 3; ++i) {
    runner->tapAt(centreOf(i));
    runner->step();
  }
  runner->tapAt(centreOf(3));
  runner->step();
  ASSERT_TRUE(game->isGameFinished());
  EXPECT_FALSE(okPulses(game)) << "a tap does not move";
  // This target is already ticked, so the touch changes no count. It only supplies the movement
  // that starts the flicker.
  runner->touchDownAt(centreOf(0));
  runner->step();
  moveTo(centreOf(0) + Vec2(5, 5));
  EXPECT_TRUE(okPulses(game));
  runner->touchUpAt(centreOf(0));
  runner->step();
  pressOK(game);
  EXPECT_EQ(rightAnswers, 1);
  EXPECT_TRUE(heard("phrases/correct/"));
}

TEST_F(DrawDigitGameTest, OKBeforeTheEndEncouragesAndMakesTheDigitPulseOnceAtATime) {
  const float scale = card()->scale();
  pressOK(game);
  settle(0.15);
  EXPECT_GT(card()->scale(), 1.15f * scale);
  pressOK(game);  // during the pulses: nothing new starts
  settle(0.75);
  EXPECT_FLOAT_EQ(card()->scale(), scale) << "three pulses in 0.9 s";
  EXPECT_EQ(card()->runningActionCount(), 0);
  EXPECT_EQ(rightAnswers, 0);
  EXPECT_EQ(timesHeard("phrases/wrong/"), 1) << "one encouragement a pulse, none for a press during it";
  EXPECT_FALSE(heard("phrases/correct/"));
}

TEST_F(DrawDigitGameTest, EveryDigitComesUpOverManyDraws) {
  std::map<DigitType, int> seen;
  // A fixed seed gives the same draws on each run, so the bound below cannot fail now and then by
  // chance.
  Random::seed(11);
  for (int i = 0; i < 1000; ++i) ++seen[DrawDigitCard::getRandomDigit()];
  ASSERT_EQ(seen.size(), 10u);
  // An even share is 100 of 1000 draws with a standard deviation of about 9.5, so 60 leaves room
  // of some four deviations.
  for (const auto& [type, times] : seen) EXPECT_GT(times, 60) << int(type);
}

// Each digit in both sets, completed by one stroke from target to target of its table.
TEST_F(DrawDigitGameTest, EveryDigitIsCompletedByAStrokeThroughItsTargetsInBothSets) {
  for (const test_support::PictureSet& screen : test_support::kPictureSets) {
    for (const DigitCase& c : kDigits) {
      SCOPED_TRACE(std::string(screen.name) + " digit " + std::to_string(c.digit));
      start(c.type, screen.width, screen.height);
      stroke(pathThroughTargets());
      EXPECT_EQ(ticked(), c.targets);
      EXPECT_TRUE(game->isGameFinished());
      EXPECT_TRUE(okPulses(game));
      keepShot(std::string("draw_digit_") + screen.name + "_" + std::to_string(c.digit));
      pressOK(game);
      EXPECT_EQ(rightAnswers, 1);
    }
  }
}

}  // namespace
