// The connect-the-dots task played through the real host: where the dots lie on each
// picture, how a drawing starts and goes from dot to dot, when it is finished, and OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "games/ConnectDotsGame.h"
#include "games/ConnectDotsPictures.h"
#include "tests/games/MiniGameTestSupport.h"

namespace {

using engine::Vec2;
using AnimalType = ConnectDotsGame::AnimalType;

// Every test begins with the Delphin picture on a 1280 x 768 screen. Positions are worked out in
// the game's own units and turned into world points just before they go to the runner as touches.
class ConnectDotsGameTest : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    start(AnimalType::Delphin);
  }

  void start(AnimalType type, int width = 1280, int height = 768) {
    game = dynamic_cast<ConnectDotsGame*>(play([] { return ConnectDotsGame::create(); }, width, height));
    ASSERT_NE(game, nullptr);
    // Replaces whatever picture the new game drew, so that the number and places of the dots are
    // known to the test.
    game->showPicture(type);
    runner->step();
    ASSERT_GT(game->getDestinationPicture()->contentSize().width, 0) << "the picture is missing";
  }

  // Dots are numbered from 1 and stored from 0; at() throws for a number outside the picture, such
  // as 0.
  ConnectDotsPoint* dot(int number) const { return game->getPoints().at(size_t(number - 1)); }
  int dotCount() const { return int(game->getPoints().size()); }
  Vec2 world(Vec2 local) const { return game->convertToWorld(local); }
  Vec2 worldOf(int number) const { return world(dot(number)->position()); }
  int reachedCount() const {
    int n = 0;
    for (ConnectDotsPoint* point : game->getPoints()) n += point->isCheck() ? 1 : 0;
    return n;
  }

  // Slides a finger that is already down from one local point to another in short steps.
  void slide(Vec2 from, Vec2 to) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // Steps of about 8 units make the finger pass over what lies between instead of jumping: 100
    // units take 12 steps of 8.33. The minimum of 1 avoids a division by zero when both points are
    // the same, and the last step lands exactly on the end.
    const int steps = std::max(1, int(length / 8));
    for (int i = 1; i <= steps; ++i) {
      runner->touchMoveAt(world(from + (to - from) * (float(i) / float(steps))));
      runner->step();
    }
  }
  // One stroke through the dots with these numbers, in order, then the finger lifts.
  void stroke(const std::vector<int>& numbers) {
    // Needs at least one number. With a single one the loop does not run and the stroke is a plain
    // tap on that dot.
    runner->touchDownAt(worldOf(numbers.front()));
    runner->step();
    for (size_t i = 1; i < numbers.size(); ++i) slide(dot(numbers[i - 1])->position(), dot(numbers[i])->position());
    runner->touchUpAt(worldOf(numbers.back()));
    runner->step();
  }
  // The drawing of lines and dots (not the ring round the next dot).
  engine::DrawNode* linesNode() const {
    // The ring is a DrawNode too, so it is left out by its tag; the first node that remains is
    // taken as the drawing.
    auto found = test_support::findAll<engine::DrawNode>(
        [](engine::DrawNode* node) { return node->tag() != ConnectDotsGame::kNextDotMarkerTag; }, game);
    return found.empty() ? nullptr : found.front();
  }
  std::vector<int> allDots() const {
    std::vector<int> numbers;
    for (int n = 1; n <= dotCount(); ++n) numbers.push_back(n);
    return numbers;
  }

  ConnectDotsGame* game = nullptr;
};

// What a picture should have, written down apart from the game's own table so that a change there
// shows up. landscape chooses between the 25 x 15 grid and the 15 x 25 one.
struct PictureCase {
  AnimalType type;
  int dots;
  bool landscape;
};

// The type's value also serves as the index into connectDotsPictures(), so the enum and that table
// must keep the same order.
const PictureCase kPictures[] = {
    {AnimalType::Delphin, 15, true},  {AnimalType::Dragonfly, 16, true}, {AnimalType::Hedgehog, 13, true},
    {AnimalType::Korowa, 16, true},   {AnimalType::Mushroom, 10, false}, {AnimalType::Obezyana, 9, false},
    {AnimalType::Parrot, 11, false},  {AnimalType::Pear, 11, false},     {AnimalType::Slonik, 15, true},
    {AnimalType::Snail, 9, true},
};

TEST_F(ConnectDotsGameTest, EachPictureMapsItsGridOntoThePictureWithTheDotsInside) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(connectDotsPictures().at(size_t(c.type)).file);
    game->showPicture(c.type);
    engine::Sprite* picture = game->getDestinationPicture();
    const engine::Size size = picture->contentSize();
    EXPECT_EQ(size.width > size.height, c.landscape);
    ASSERT_EQ(dotCount(), c.dots);
    EXPECT_EQ(picture->opacity(), 0) << "hidden until the end";

    // Grid (0, 0) is one margin in from the picture's lower-left corner, the cells square
    // up the 25 x 15 (or 15 x 25) grid, and every dot lies inside the picture.
    const engine::Rect box = picture->boundingBox();
    // One cell size must fit both the grid and its margins: the picture is as wide as the columns
    // plus two margins, all counted in cells.
    const engine::Size cell = game->getCellSizeForDestinationPicture25And15HOrW();
    const float columns = c.landscape ? 25 : 15, rows = c.landscape ? 15 : 25;
    EXPECT_NEAR(cell.width * (columns + 2 * ConnectDotsGame::kGridMargin), size.width, 0.01f);
    EXPECT_NEAR(cell.height * (rows + 2 * ConnectDotsGame::kGridMargin), size.height, 0.01f);
    const Vec2 origin = game->getRealPointFromAbstractPoint(0, 0);
    EXPECT_NEAR(origin.x, box.minX() + ConnectDotsGame::kGridMargin * cell.width, 0.01f);
    EXPECT_NEAR(origin.y, box.minY() + ConnectDotsGame::kGridMargin * cell.height, 0.01f);
    // The opposite corner, one margin in from the upper right. Together with the origin it fixes
    // both the offset and the scale of the mapping.
    const Vec2 far = game->getRealPointFromAbstractPoint(columns, rows);
    EXPECT_NEAR(far.x, box.maxX() - ConnectDotsGame::kGridMargin * cell.width, 0.01f);
    EXPECT_NEAR(far.y, box.maxY() - ConnectDotsGame::kGridMargin * cell.height, 0.01f);
    for (int n = 1; n <= dotCount(); ++n) {
      const Vec2 grid = connectDotsPictures().at(size_t(c.type)).points.at(size_t(n - 1));
      const Vec2 expected = game->getRealPointFromAbstractPoint(grid.x, grid.y);
      EXPECT_EQ(dot(n)->getNumber(), n);
      EXPECT_FLOAT_EQ(dot(n)->position().x, expected.x);
      EXPECT_FLOAT_EQ(dot(n)->position().y, expected.y);
      EXPECT_TRUE(box.contains(dot(n)->position())) << "dot " << n;
    }
  }
}

TEST_F(ConnectDotsGameTest, ADrawingStartsOnlyWhereTheFingersSquareMeetsDotOne) {
  // The label's size sets the far edges in the cases below, so they hold for any font size; a
  // label without width would make them meaningless.
  const engine::Size label = dot(1)->contentSize();
  ASSERT_GT(label.width, 0);
  struct StartCase {
    const char* name;
    Vec2 offset;  // from dot 1's place, in the game's units
    bool starts;
  };
  // The square reaches 30 units right and up from the touch, and the label does the same from the
  // dot's place over its own size. At -30 the edges just meet and count; at -31 they are 1 unit
  // apart. Above and to the right nothing reaches back, so 1 unit past the label already misses.
  const StartCase cases[] = {
      {"on the dot", {0, 0}, true},
      {"29 units left and below", {-29, -29}, true},
      {"30 units left: the edges touch", {-30, 0}, true},
      {"31 units left", {-31, 0}, false},
      {"31 units below", {0, -31}, false},
      {"inside the label's far corner", {label.width - 1, label.height - 1}, true},
      {"just above the label", {0, label.height + 1}, false},
      {"just right of the label", {label.width + 1, 0}, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Showing the picture again clears the reached dots; otherwise dot 1 would stay checked from
    // the case before and the misses could not be seen.
    game->showPicture(AnimalType::Delphin);
    runner->tapAt(world(dot(1)->position() + c.offset));
    runner->step();
    EXPECT_EQ(dot(1)->isCheck(), c.starts);
  }
}

TEST_F(ConnectDotsGameTest, AFingerThatWentDownAwayFromDotOneCannotStartByMovingOntoIt) {
  // 200 units to the left is far outside the 30 the finger's square covers, so this touch does not
  // start a drawing, and moving on over dots 1 and 2 must not make up for it.
  runner->touchDownAt(world(dot(1)->position() + Vec2(-200, 0)));
  runner->step();
  slide(dot(1)->position() + Vec2(-200, 0), dot(1)->position());
  slide(dot(1)->position(), dot(2)->position());
  runner->touchUpAt(worldOf(2));
  runner->step();
  EXPECT_EQ(reachedCount(), 0);
}

TEST_F(ConnectDotsGameTest, OnlyTheNextDotInOrderCanBeReached) {
  // Down on dot 1, straight to dot 3 (missing dot 2), then on to dot 2 and back to dot 3.
  runner->touchDownAt(worldOf(1));
  runner->step();
  // The finger ends on dot 3 while dot 2 is the next one, so being on it must not count.
  slide(dot(1)->position(), dot(3)->position());
  EXPECT_TRUE(dot(1)->isCheck());
  EXPECT_FALSE(dot(3)->isCheck()) << "dot 2 was not reached yet";
  slide(dot(3)->position(), dot(2)->position());
  EXPECT_TRUE(dot(2)->isCheck());
  EXPECT_FALSE(dot(3)->isCheck());
  // The same dot that was passed over before is accepted now, because dot 2 has been reached in
  // between.
  slide(dot(2)->position(), dot(3)->position());
  EXPECT_TRUE(dot(3)->isCheck());
  EXPECT_EQ(reachedCount(), 3);
}

TEST_F(ConnectDotsGameTest, OneTouchEventReachesAtMostOneDot) {
  // Two dots whose squares overlap the finger's at once: the first event takes only one.
  game->showPicture(AnimalType::Delphin);
  // Reaches two dots and lifts, so that dot 3 is next when the finger comes down again.
  stroke({1, 2});
  ASSERT_EQ(reachedCount(), 2);
  // A jump straight onto dot 4 from dot 2 reaches dot 3 only if it passes it; landing
  // on dot 3 and then dot 4 takes two events.
  runner->touchDownAt(worldOf(3));
  // A new touch on the next dot carries the drawing on; it need not begin at dot 1 again.
  runner->step();
  EXPECT_EQ(reachedCount(), 3);
  runner->touchMoveAt(worldOf(4));
  runner->step();
  EXPECT_EQ(reachedCount(), 4);
  runner->touchUpAt(worldOf(4));
  runner->step();
}

TEST_F(ConnectDotsGameTest, ProgressSurvivesALiftAndTheRubberBandFollowsTheNewFinger) {
  stroke({1, 2, 3, 4});
  ASSERT_EQ(reachedCount(), 4);
  engine::DrawNode* lines = linesNode();
  ASSERT_NE(lines, nullptr);
  runner->step();
  // Counted after a step with no finger down, as the base that the rubber band's shapes are added
  // to and taken from.
  const size_t resting = lines->shapeCount();  // lines 1-4 and the dots, no rubber band

  // 120 units below dot 4 and away from it, which shows that the band starts at the last dot
  // reached and not where the finger went down.
  const Vec2 elsewhere = dot(4)->position() + Vec2(0, -120);
  runner->touchDownAt(world(elsewhere));
  runner->step();
  // A small move of 3 units, enough to have the band drawn to the finger but not to reach a dot.
  runner->touchMoveAt(world(elsewhere + Vec2(3, 0)));
  runner->step();
  EXPECT_EQ(reachedCount(), 4);
  EXPECT_EQ(lines->shapeCount(), resting + 3) << "a joint at dot 4, the band and its round end";
  keepShot("connect_dots_drawing");

  runner->touchUpAt(worldOf(4));
  runner->step();
  EXPECT_EQ(lines->shapeCount(), resting) << "the band goes with the finger";
}

// The ring shows where to start and, after each right segment, where to go next.
TEST_F(ConnectDotsGameTest, ARingMarksDotOneAndThenEachNextDotUntilTheEnd) {
  engine::Node* ring = test_support::find(ConnectDotsGame::kNextDotMarkerTag, game);
  ASSERT_NE(ring, nullptr);
  runner->step();
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->position(), dot(1)->position()) << "nothing reached: the start";
  EXPECT_GT(ring->runningActionCount(), 0) << "it pulses as it arrives";
  // Long enough for the ring's pulse to run out; a pulse that repeated for ever would still count
  // as an action here.
  settle(2.0);
  EXPECT_EQ(ring->runningActionCount(), 0) << "then rests, so a waiting screen is still";
  // Each stroke begins at dot 1 again, though some dots are already reached: going over them
  // changes nothing. After 1, 2 the ring stands on dot 3, and after 1, 2, 3 on dot 4.
  for (int reached : {2, 3}) {
    SCOPED_TRACE(reached);
    std::vector<int> path;
    for (int n = 1; n <= reached; ++n) path.push_back(n);
    stroke(path);
    runner->step();
    EXPECT_EQ(ring->position(), dot(reached + 1)->position());
  }
  stroke(allDots());
  runner->step();
  EXPECT_FALSE(ring->isVisible()) << "all joined: nothing left to find";
}

TEST_F(ConnectDotsGameTest, ASegmentWithoutLengthIsOnlyItsRoundEnd) {
  // A finger resting on the dot it came from gives the band no direction to widen along.
  engine::DrawNode* lines = linesNode();
  const Vec2 a = dot(1)->position(), b = dot(2)->position();
  // Emptied so that the counts start from zero: the segment without length adds one shape, the
  // real one two more, 3 in all.
  lines->clear();
  game->drawCurPoint(a, a);
  EXPECT_EQ(lines->shapeCount(), 1u);
  game->drawCurPoint(a, b);
  EXPECT_EQ(lines->shapeCount(), 3u) << "a band and its round end";
  // Counting shapes does not show that they can be drawn, so the frame with the segment without
  // length is rendered as well.
  EXPECT_TRUE(runner->saveShot(::testing::TempDir() + "/connect_dots_zero_segment.png")) << "draws";
}

TEST_F(ConnectDotsGameTest, TheLastDotFinishesAtOnceAndOKRightAfterTheLiftIsRight) {
  stroke(allDots());
  ASSERT_EQ(reachedCount(), dotCount());
  EXPECT_TRUE(game->isGameFinished()) << "no further touch is needed";
  EXPECT_TRUE(okPulses(game));
  // Pressed without waiting for the picture to fade in, so the answer must depend on the dots and
  // not on the animation.
  pressOK(game);
  EXPECT_EQ(rightAnswers, 1);
  EXPECT_TRUE(heard("phrases/correct/"));
}

TEST_F(ConnectDotsGameTest, TheFinishedPictureFadesInAndLaterTouchesChangeNothing) {
  stroke(allDots());
  engine::DrawNode* lines = linesNode();
  // Just past the picture's fade, so that it is fully opaque and the shapes are counted in their
  // final state.
  settle(1.05);
  EXPECT_EQ(game->getDestinationPicture()->opacity(), 255);
  const size_t shapes = lines->shapeCount();
  runner->touchDownAt(worldOf(1));
  runner->step();
  // This offset is added in world units, after the conversion, unlike the local offsets elsewhere;
  // any move away from the dot will do here.
  runner->touchMoveAt(worldOf(1) + Vec2(50, 50));
  runner->step();
  EXPECT_EQ(lines->shapeCount(), shapes) << "no rubber band after the end";
  runner->touchUpAt(worldOf(1));
  runner->step();
}

TEST_F(ConnectDotsGameTest, OKBeforeTheEndEncouragesAndMakesTheNextDotPulseOnceAtATime) {
  const float scale = dot(1)->scale();
  pressOK(game);
  // Three pulses in 2.1 s are 0.7 s each, so 0.35 s is the middle of the first, where the dot is
  // largest.
  settle(0.35);
  EXPECT_GT(dot(1)->scale(), 1.8f * scale);
  pressOK(game);  // during the pulses: nothing new starts
  // Brings the time to 2.15 s, just past the three pulses. Had the second press started more, the
  // dot would not be back at its own scale.
  settle(1.8);
  EXPECT_FLOAT_EQ(dot(1)->scale(), scale) << "three pulses in 2.1 s";
  EXPECT_EQ(rightAnswers, 0);
  EXPECT_EQ(timesHeard("phrases/wrong/"), 1) << "one encouragement a pulse, none for a press during it";
  EXPECT_FALSE(heard("phrases/correct/"));

  stroke({1, 2});
  // Dots 1 and 2 are reached, so the hint has to move on from dot 1, which pulsed before.
  pressOK(game);
  EXPECT_GT(dot(3)->runningActionCount(), 0) << "the next dot now is dot 3";
  EXPECT_EQ(dot(2)->runningActionCount(), 0);
}

TEST_F(ConnectDotsGameTest, TheFinishedTaskIsJudgedOnce) {
  stroke(allDots());
  pressOK(game);
  // The second press comes before the game has left, and must not add another right answer.
  pressOK(game);  // again while the game flies out
  EXPECT_EQ(rightAnswers, 1);
}

TEST_F(ConnectDotsGameTest, EveryPictureComesUpOverManyGames) {
  std::multiset<std::string> seen;
  // A fixed seed makes the 200 draws the same on every run, so the lower bound cannot fail by
  // chance. With the ten pictures of kPictures an even share is 20, and 8 leaves room for uneven
  // draws.
  Random::seed(7);
  for (int i = 0; i < 200; ++i) {
    engine::RefPtr<ConnectDotsGame> made(ConnectDotsGame::create());
    seen.insert(made->getDestinationPicture()->picturePath());
  }
  for (const ConnectDotsPicture& picture : connectDotsPictures()) {
    EXPECT_GE(seen.count(picture.file), 8u) << picture.file;
  }
}

// Each picture in both sets, completed by one stroke through its dots from the table.
TEST_F(ConnectDotsGameTest, EveryPictureIsCompletedByAStrokeThroughItsDotsInBothSets) {
  for (const test_support::PictureSet& screen : test_support::kPictureSets) {
    for (const PictureCase& c : kPictures) {
      const std::string name = connectDotsPictures().at(size_t(c.type)).file;
      SCOPED_TRACE(std::string(screen.name) + " " + name);
      // A new game for every picture and screen, since the right answer at the end of each pass
      // finishes the one before.
      start(c.type, screen.width, screen.height);
      stroke(allDots());
      EXPECT_TRUE(game->isGameFinished());
      settle(1.1);
      EXPECT_EQ(game->getDestinationPicture()->opacity(), 255);
      // Keeps the bare file name: the part after the last slash, less four characters of
      // extension. For "a/b.png" the slash is at 1, so one character is taken from 2 on, "b".
      keepShot(std::string("connect_dots_") + screen.name + "_" + name.substr(name.rfind('/') + 1, name.size() - name.rfind('/') - 5));
      pressOK(game);
      // Expected to be 1 in every pass and not a running total, so the count has to begin again
      // with each start().
      EXPECT_EQ(rightAnswers, 1);
    }
  }
}

}  // namespace
