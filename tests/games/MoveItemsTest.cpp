// The move-the-items task played through the real host: the counts it draws, dragging
// with the clamp, the drop decided by the finger's point, and OK judging the split.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/GameMenu.h"
#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "games/MoveItems.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using engine::Vec2;
using Scene = MoveItems::Scene;

// Keeps one running game across a test: SetUp lays out a 3 + 2 shelves task, and a test that needs
// another task calls start again. Item and container positions are in the game's own coordinates
// while touches go in as world points, so a point passes through world() before it reaches the
// runner.
class MoveItemsTest : public test_support::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    start(Scene::Shelves, 3, 2);
  }

  // Reuses the running game when the width is unchanged and merely gives it a new task; otherwise
  // a new host is played. The height is not compared, so a caller that changes just the height
  // must set game to null first. Items and containers fetched before a call belong to the old
  // task.
  void start(Scene scene, int one, int two, int width = 1280, int height = 768) {
    if (!game || runner == nullptr || width != lastWidth) {
      game = dynamic_cast<MoveItems*>(play([] { return MoveItems::create(); }, width, height));
      lastWidth = width;
    }
    // The cast gives null when play returns nothing or another kind of game. A failed ASSERT
    // leaves only this helper, not the test that called it; when it fails during SetUp, though,
    // gtest skips the test body.
    ASSERT_NE(game, nullptr);
    game->startNewGame(scene, one, two);
    // A reused game may still have OK pulsing from its last task. The new task has no item placed,
    // so the pulse is stopped before a test reads okPulses.
    game->buttonOK_stopFlickering();
    runner->step();
    ASSERT_GT(game->getZoneOne()->contentSize().width, 0) << "the container picture is missing";
  }

  // The index is the item's place in the rows: 0 to 4 in the upper one from left to right, 5 and
  // up in the lower one.
  MoveItemsSprite* item(size_t i) const { return game->getItemSprites().at(i); }
  size_t itemCount() const { return game->getItemSprites().size(); }
  Vec2 world(Vec2 local) const { return game->convertToWorld(local); }
  // The game's bounding box is in its parent's coordinates, so it goes through the host's
  // transform and not through world(), which would apply the game's own as well.
  engine::Rect gameBox() const { return host->toWorld().boundsOf(game->boundingBox()); }
  size_t listed(ItemsSpriteZone* zone) const { return zone->itemsInZone.size(); }

  // Picks the item up at its centre, drags it in short steps and lets go at the end point
  // (all world points).
  void dragItemTo(MoveItemsSprite* moved, Vec2 toWorld, bool release = true) {
    const Vec2 from = world(moved->position());
    runner->touchDownAt(from);
    runner->step();
    // The eighth step multiplies by 8/8, so the last move lies on the end point itself and the
    // release adds no further jump.
    for (int s = 1; s <= 8; ++s) {
      runner->touchMoveAt(from + (toWorld - from) * (float(s) / 8));
      runner->step();
    }
    // The finger stays down here, and the caller has to end the touch with a release or a cancel.
    if (!release) return;
    runner->touchUpAt(toWorld);
    runner->step();
  }
  // Into a container, each item a little apart from the others already in it.
  void dropInto(MoveItemsSprite* moved, ItemsSpriteZone* zone) {
    const engine::Rect box = zone->boundingBox();
    // Counted before the drop, so n picks the next free place: n = 0 to 4 go at 0.2, 0.35, 0.5,
    // 0.65 and 0.8 of the width, 0.65 up the box; n = 6 goes at 0.35 of the width, 0.4 up. After n
    // = 9 the places repeat. An item already listed here counts itself and so lands one place
    // further on.
    const int n = int(listed(zone));
    dragItemTo(moved, world({box.minX() + box.size.width * (0.2f + 0.15f * float(n % 5)),
                             box.minY() + box.size.height * (n < 5 ? 0.65f : 0.4f)}));
  }
  // Outlasts both the 0.2 s glide under the finger and the way home after a wrong answer, which
  // other tests expect to be over in 0.5 s.
  void settleItems() { settle(0.6); }

  // Not owned here: start overwrites it when it plays a new host, and a null value forces that.
  MoveItems* game = nullptr;
  int lastWidth = 0;
};

TEST_F(MoveItemsTest, TheCountsAreOneToSixEachAtMostTenTogetherAndEveryPairIsEquallyLikely) {
  // A fixed seed makes the 6600 draws the same on each run, so the limits below cannot fail by
  // chance now and then.
  Random::seed(3);
  std::map<std::pair<int, int>, int> seen;
  const int draws = 6600;
  for (int i = 0; i < draws; ++i) {
    const std::pair<int, int> counts = MoveItems::chooseCounts();
    ASSERT_GE(counts.first, 1);
    ASSERT_GE(counts.second, 1);
    ASSERT_LE(counts.first, 6);
    ASSERT_LE(counts.second, 6);
    // Ten is what the two rows of five can hold.
    ASSERT_LE(counts.first + counts.second, 10);
    ++seen[counts];
  }
  // Checked before the loop because the map holds just the pairs that were drawn: a pair that
  // never came up would have no entry to fail on. 36 pairs less the 3 with a sum above ten leave
  // 33.
  ASSERT_EQ(seen.size(), 33u) << "every pair of 1..6 but 5+6, 6+5 and 6+6";
  for (const auto& [pair, times] : seen) {
    // 6600 draws over 33 pairs give 200 each, with a standard deviation of about 14, so a margin
    // of 60 is more than four deviations wide.
    EXPECT_GT(times, 140) << pair.first << "+" << pair.second;  // 200 expected
    EXPECT_LT(times, 260) << pair.first << "+" << pair.second;
  }
}

TEST_F(MoveItemsTest, GamesMadeInOneSecondDrawTasksOfTheirOwn) {
  // The clock stands still here: a generator reseeded from it would repeat one task.
  std::set<std::tuple<std::string, int, int>> tasks;
  for (int i = 0; i < 20; ++i) {
    engine::RefPtr<MoveItems> made(MoveItems::create());
    // The container's picture stands for the scene, so two games with equal counts in different
    // scenes are different tasks.
    tasks.insert({made->getZoneOne()->picturePath(), made->getCountForZoneOne(), made->getCountForZoneTwo()});
    EXPECT_EQ(made->getItemSprites().size(), size_t(made->getCountForZoneOne() + made->getCountForZoneTwo()));
  }
  // Three scenes by 33 pairs make 99 tasks, so twenty independent draws repeat now and then but
  // still give well over ten; a generator reseeded from the stopped clock would give one.
  EXPECT_GT(tasks.size(), 10u);
}

TEST_F(MoveItemsTest, ItemsLieInTwoRowsOfFiveAboveTwoContainersWithTheirNumbers) {
  struct LayoutCase {
    Scene scene;
    int one, two;
    const char* container;
    const char* itemPrefix;
  };
  // The counts cover a barely started upper row (2 items), two full rows (10) and a lower row
  // partly filled (7).
  const LayoutCase cases[] = {
      {Scene::AppleTrees, 1, 1, "games/moveItems/apple_tree.png", "games/moveItems/apple.png"},
      {Scene::Shelves, 6, 4, "games/moveItems/polka.png", "games/moveItems/cake_"},
      {Scene::Aquariums, 4, 3, "games/moveItems/aquarium_2.png", "games/moveItems/fish_"},
  };
  const engine::Size visible = engine::Director::shared().visibleSize();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.container);
    start(c.scene, c.one, c.two);
    ASSERT_EQ(int(itemCount()), c.one + c.two);
    EXPECT_EQ(game->getZoneOne()->picturePath(), c.container);
    EXPECT_EQ(game->getZoneTwo()->picturePath(), c.container);
    for (size_t i = 0; i < itemCount(); ++i) {
      // The column is i % 5 and the row changes at i = 5: item 7 belongs in column 2 of the lower
      // row, at 0.45 of the width and 0.09 of the height.
      const Vec2 home((0.15f + 0.15f * float(i % 5)) * visible.width, (i < 5 ? 0.225f : 0.09f) * visible.height);
      EXPECT_FLOAT_EQ(item(i)->position().x, home.x) << i;
      EXPECT_FLOAT_EQ(item(i)->position().y, home.y) << i;
      // rfind with start position 0 can match only at the very beginning, so this is a starts-with
      // test that accepts whichever numbered picture was drawn.
      EXPECT_EQ(item(i)->picturePath().rfind(c.itemPrefix, 0), 0u) << item(i)->picturePath();
      EXPECT_GT(item(i)->zOrder(), game->getZoneOne()->zOrder()) << "items lie above the containers";
      // Fitted into a box of 0.13 W by 0.125 H: one side fills it, neither runs over.
      const engine::Size size = item(i)->boundingBox().size;
      EXPECT_LE(size.width, 0.13f * visible.width + 0.01f);
      EXPECT_LE(size.height, 0.125f * visible.height + 0.01f);
      EXPECT_TRUE(size.width >= 0.13f * visible.width - 0.01f || size.height >= 0.125f * visible.height - 0.01f);
      EXPECT_EQ(item(i)->picturePath(), item(0)->picturePath()) << "one kind of item a task";
    }
    std::vector<std::string> numbers;
    // The font picks the two number labels out from the game's other text. The comparison below is
    // ordered, so the first container's label has to be found first, and a third label in this
    // font would fail it too.
    for (engine::Label* label : test_support::findAll<engine::Label>(
             [](engine::Label* l) { return l->fontPath() == "font/font.fnt"; }, game))
      numbers.push_back(label->text());
    EXPECT_EQ(numbers, (std::vector<std::string>{std::to_string(c.one), std::to_string(c.two)}));
  }
}

TEST_F(MoveItemsTest, ContainersHoldSixDroppedItemsWithoutOverlap) {
  for (Scene scene : {Scene::AppleTrees, Scene::Shelves, Scene::Aquariums}) {
    start(scene, 6, 4);
    const engine::Rect zone = game->getZoneOne()->boundingBox();
    const engine::Size one = item(0)->boundingBox().size;
    // Whole columns times whole rows: the casts drop the remainder, so room for 3.9 items by 2.1
    // counts as 3 x 2 = 6. One item's size is enough because a task has one kind of item.
    EXPECT_GE(int(zone.size.width / one.width) * int(zone.size.height / one.height), 6);
  }
}

TEST_F(MoveItemsTest, OnlyTheFingersPointAtTheEndDecidesTheContainer) {
  const engine::Rect box = game->getZoneOne()->boundingBox();
  // In the first case the finger is half a radius outside the edge, so the item centred under it
  // still reaches half a radius into the container. A test by the item's outline would wrongly
  // accept that drop.
  const float r = item(0)->radius();
  struct DropCase {
    const char* name;
    Vec2 local;  // where the finger lets go
    bool placed;
  };
  const DropCase cases[] = {
      {"the item's edge over the container, the finger beside it", {box.maxX() + r * 0.5f, box.midY()}, false},
      {"the finger just inside the container's edge", {box.maxX() - 1, box.midY()}, true},
      {"the finger just below it", {box.midX(), box.minY() - 1}, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    start(Scene::Shelves, 3, 2);  // a new task: new containers in the same places
    dragItemTo(item(0), world(c.local));
    EXPECT_EQ(item(0)->getInSpriteZoneOne(), c.placed);
    EXPECT_EQ(listed(game->getZoneOne()), c.placed ? 1u : 0u);
    // A missed drop does not send the item home; that happens when OK judges a wrong answer.
    EXPECT_NEAR(item(0)->position().x, c.local.x, 0.01f) << "it stays where it was let go";
  }
}

TEST_F(MoveItemsTest, AnItemDroppedAgainIsListedOnceAndMovingItOverTakesItOut) {
  dropInto(item(0), game->getZoneOne());
  // The item is listed by now, so dropInto aims one place to the right and this is a real move
  // within the same container.
  dropInto(item(0), game->getZoneOne());
  EXPECT_EQ(listed(game->getZoneOne()), 1u);
  dropInto(item(0), game->getZoneTwo());
  EXPECT_EQ(listed(game->getZoneOne()), 0u);
  EXPECT_EQ(listed(game->getZoneTwo()), 1u);
  EXPECT_TRUE(item(0)->getInSpriteZoneTwo());
  EXPECT_FALSE(item(0)->getInSpriteZoneOne());
}

TEST_F(MoveItemsTest, OKFlickersExactlyWhileNoItemIsLoose) {
  // Leaves the last item loose. Writing i + 1 < itemCount() avoids subtracting from an unsigned
  // count, which would wrap round at zero.
  for (size_t i = 0; i + 1 < itemCount(); ++i) dropInto(item(i), i < 3 ? game->getZoneOne() : game->getZoneTwo());
  EXPECT_FALSE(okPulses(game));
  dropInto(item(itemCount() - 1), game->getZoneTwo());
  EXPECT_TRUE(okPulses(game));
  // An item's home lies outside both containers, so dragging it there takes it out and makes it
  // loose again.
  dragItemTo(item(0), world(item(0)->getFirstItemCoordinate()));
  EXPECT_FALSE(okPulses(game));
}

TEST_F(MoveItemsTest, TheRightSplitIsPraisedOnce) {
  for (size_t i = 0; i < itemCount(); ++i) dropInto(item(i), i < 3 ? game->getZoneOne() : game->getZoneTwo());
  pressOK(game);
  // The second press must not count the same answer again.
  pressOK(game);
  EXPECT_EQ(rightAnswers, 1);
  EXPECT_TRUE(heard("phrases/correct/"));
}

TEST_F(MoveItemsTest, ASevenToThreeSplitSendsEveryItemHomeAndNothingPulses) {
  start(Scene::Aquariums, 6, 4);
  for (size_t i = 0; i < itemCount(); ++i) dropInto(item(i), i < 7 ? game->getZoneOne() : game->getZoneTwo());
  ASSERT_EQ(listed(game->getZoneOne()), 7u);
  // The pulse tells that no item is loose, not that the split is right: 7 to 3 pulses although the
  // task asks for 6 and 4.
  ASSERT_TRUE(okPulses(game));
  // Items are scaled to fit their box, so the resting scale is read here instead of being taken as
  // 1.
  const float scale = item(0)->scale();
  pressOK(game);
  EXPECT_TRUE(heard("phrases/wrong/"));
  EXPECT_FALSE(okPulses(game));
  EXPECT_EQ(rightAnswers, 0);
  settle(0.5);
  for (size_t i = 0; i < itemCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(item(i)->position().x, item(i)->getFirstItemCoordinate().x, 0.01f);
    EXPECT_NEAR(item(i)->position().y, item(i)->getFirstItemCoordinate().y, 0.01f);
    EXPECT_FALSE(item(i)->isPlaced());
    EXPECT_FLOAT_EQ(item(i)->scale(), scale) << "no item was loose, so none pulses";
  }
  // Being back home is not enough: an entry left in a list would count towards the next answer.
  EXPECT_EQ(listed(game->getZoneOne()) + listed(game->getZoneTwo()), 0u);
}

TEST_F(MoveItemsTest, AWrongAnswerMakesTheLooseItemsPulse) {
  dropInto(item(0), game->getZoneOne());
  const float scale = item(1)->scale();
  pressOK(game);
  // Early enough to catch the item enlarged; the further 0.8 s below let the pulse finish and the
  // scale return.
  settle(0.15);
  EXPECT_GT(item(1)->scale(), 1.15f * scale) << "loose";
  EXPECT_FLOAT_EQ(item(0)->scale(), scale) << "placed: sent home instead";
  settle(0.8);
  EXPECT_FLOAT_EQ(item(1)->scale(), scale);
}

TEST_F(MoveItemsTest, AnItemStillMovingWhenOKIsPressedGoesHomeToo) {
  start(Scene::Shelves, 1, 1);
  ItemsSpriteZone* zone = game->getZoneTwo();
  dropInto(item(0), zone);
  dropInto(item(1), zone);  // a wrong split: both in the right container
  // Picked up and let go where it lies: it glides under the finger for 0.2 s.
  const Vec2 at = world(item(1)->position() + Vec2(6, 6));
  runner->touchDownAt(at);
  runner->step();
  runner->touchUpAt(at);
  runner->step();
  // The touch ended over the container, so the item is still listed there while it glides.
  // Together with the running action checked next this is the state under test; without either one
  // the rest would pass without proving it.
  ASSERT_TRUE(item(1)->isPlaced());
  ASSERT_GT(item(1)->runningActionCount(), 0) << "still moving";
  pressOK(game);
  settle(0.55);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(item(i)->isPlaced());
    // The glide must not outlive the order to go home, or it would leave the item under the
    // finger's last point.
    EXPECT_NEAR(item(i)->position().x, item(i)->getFirstItemCoordinate().x, 0.01f);
    EXPECT_NEAR(item(i)->position().y, item(i)->getFirstItemCoordinate().y, 0.01f);
  }
  EXPECT_EQ(listed(game->getZoneOne()) + listed(zone), 0u);
}

TEST_F(MoveItemsTest, AWrongAnswerSendsLooseItemsHomeToo) {
  // One placed, one let go on the open floor between the containers and the rows.
  dropInto(item(0), game->getZoneOne());
  const engine::Rect one = game->getZoneOne()->boundingBox(), two = game->getZoneTwo()->boundingBox();
  // Midway between the containers and 4 below their lower edge, so the point belongs to neither.
  dragItemTo(item(1), world({0.5f * (one.maxX() + two.minX()), one.minY() - 4}));
  // The item has to be at rest before OK, which separates this case from the one where it is still
  // moving.
  settleItems();
  ASSERT_FALSE(item(1)->isPlaced());
  pressOK(game);
  settleItems();
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(item(i)->position().x, item(i)->getFirstItemCoordinate().x, 0.01f);
    EXPECT_NEAR(item(i)->position().y, item(i)->getFirstItemCoordinate().y, 0.01f);
  }
}

struct ReachCase {
  const char* name;
  int width, height;
  const char* target;  // where the finger lets go
};

// The inherited SetUp first plays the default 1280 wide screen; the test then calls start with its
// own size, which builds another host when the width differs.
class ItemsStayReachable : public MoveItemsTest, public ::testing::WithParamInterface<ReachCase> {
 protected:
  engine::Rect buttonBox(const std::string& picture) const {
    for (engine::ImageButton* button : test_support::findAll<engine::ImageButton>(nullptr, game))
      if (button->normalImage()->picturePath() == picture) return test_support::worldBox(button);
    return engine::Rect();
  }
  // Where a touch reaches something other than the task, in world coordinates.
  std::vector<std::pair<const char*, engine::Rect>> takenAreas() const {
    // The two buttons are searched for inside the game, the tab under the host, since the menu is
    // not part of the game. The names double as the targets a ReachCase can give, so the texts
    // must match exactly.
    return {{"the OK button", buttonBox("games/btn_ok_icon.png")},
            {"the speaker button", buttonBox("games/btn_task_sound.png")},
            {"the menu's tab", test_support::find<GameMenu>(engine::Node::kNoTag, host)->tabWorldBox()}};
  }
  Vec2 targetPoint(const std::string& target) const {
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Outside the window on both axes: 0.3 of the width beyond the right edge and, as y grows
    // upwards, 0.3 of the height below the bottom. Like the button centres below, this is already
    // a world point.
    if (target == "past the lower right") return {1.3f * visible.width, -0.3f * visible.height};
    for (const auto& [name, box] : takenAreas())
      if (target == name) return {box.midX(), box.midY()};
    return {};
  }
};

// An item let go on a button, or dragged past the window's edge beside one, must come to
// rest where a finger can take it again, so the task can still be solved.
TEST_P(ItemsStayReachable, AnItemLetGoUnderAButtonCanBeTakenAgain) {
  const ReachCase& c = GetParam();
  start(Scene::Shelves, 3, 2, c.width, c.height);
  // The last item of the upper row, at 0.75 of the width, starts nearest the lower right corner.
  MoveItemsSprite* moved = item(4);
  dragItemTo(moved, targetPoint(c.target));
  settleItems();
  // The box is taken in a little so that an item resting right against a button does not count as
  // lying under it.
  const engine::Rect box = test_support::inset(test_support::worldBox(moved), 0.02f);
  for (const auto& [name, area] : takenAreas()) EXPECT_FALSE(box.intersects(area)) << "under " << name;

  // And taken it is: into a container and listed there.
  dropInto(moved, game->getZoneTwo());
  // dropInto picks the item up with a real touch at its centre, so this fails if something else
  // takes that touch.
  EXPECT_TRUE(game->getZoneTwo()->itemsInZone.contains(moved));
}

// The case names become part of the test names, where gtest allows letters, digits and
// underscores, hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Screens, ItemsStayReachable,
    ::testing::Values(ReachCase{"SmallPastTheLowerRight", 800, 480, "past the lower right"},
                      ReachCase{"FourToThreePastTheLowerRight", 1024, 768, "past the lower right"},
                      ReachCase{"MediumPastTheLowerRight", 1280, 768, "past the lower right"},
                      ReachCase{"WidePastTheLowerRight", 1800, 768, "past the lower right"},
                      ReachCase{"SmallOnTheOKButton", 800, 480, "the OK button"},
                      ReachCase{"MediumOnTheSpeakerButton", 1280, 768, "the speaker button"},
                      ReachCase{"FourToThreeOnTheMenusTab", 1024, 768, "the menu's tab"},
                      ReachCase{"WideOnTheMenusTab", 1800, 768, "the menu's tab"}),
    CaseName());

TEST_F(MoveItemsTest, ALetGoBeyondTheGameOrALostTouchUpdatesTheContainers) {
  struct EndCase {
    const char* name;
    bool cancel;
    bool beyondTheGame;
    bool staysListed;
  };
  // Leaving the game's box makes the item loose however the touch ends, while a touch lost over a
  // container counts as a drop there.
  const EndCase cases[] = {
      {"let go left of the game's box", false, true, false},
      {"lost left of the game's box", true, true, false},
      {"lost over the other container", true, false, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    start(Scene::Shelves, 3, 2);
    for (size_t i = 0; i < itemCount(); ++i) dropInto(item(i), i < 3 ? game->getZoneOne() : game->getZoneTwo());
    ASSERT_TRUE(okPulses(game));
    const engine::Rect two = game->getZoneTwo()->boundingBox();
    // The first point is built from gameBox and is already in world coordinates; the second comes
    // from a container's box and has to be converted.
    const Vec2 end = c.beyondTheGame ? Vec2(gameBox().minX() - 40, gameBox().midY()) : world({two.midX(), two.midY()});
    // The finger is kept down so that each case can end the touch in its own way.
    dragItemTo(item(0), end, false);
    if (c.cancel) {
      engine::Director::shared().dispatchTouchCancelled(0, end);
    } else {
      runner->touchUpAt(end);
    }
    runner->step();
    EXPECT_FALSE(game->getZoneOne()->itemsInZone.contains(item(0)));
    EXPECT_EQ(game->getZoneTwo()->itemsInZone.contains(item(0)), c.staysListed);
    EXPECT_EQ(item(0)->isPlaced(), c.staysListed);
    // In the last case the containers hold 2 and 3 instead of 3 and 2: a wrong split, yet OK goes
    // on pulsing because no item is loose.
    EXPECT_EQ(okPulses(game), c.staysListed) << "OK flickers only while no item is loose";
  }
}

TEST_F(MoveItemsTest, AnItemDraggedAgainstTheEdgeStopsOneRadiusInside) {
  const engine::Size visible = engine::Director::shared().visibleSize();
  const float r = item(0)->radius();
  // The finger stays inside the game's box but goes right to its corner.
  dragItemTo(item(0), world({1, 1}));
  // The finger is at 1, but the item's centre is held one radius from the edge, so the whole item
  // stays in view.
  EXPECT_NEAR(item(0)->position().x, r, 0.01f);
  EXPECT_NEAR(item(0)->position().y, r, 0.01f);
  // Held there: the top-right corner is the speaker button's, which the item leaves once
  // let go.
  dragItemTo(item(1), world({visible.width - 1, visible.height - 1}), false);
  EXPECT_NEAR(item(1)->position().x, visible.width - item(1)->radius(), 0.01f);
  EXPECT_NEAR(item(1)->position().y, visible.height - item(1)->radius(), 0.01f);
  // Ends the touch that dragItemTo left down.
  runner->touchUpAt(world({visible.width - 1, visible.height - 1}));
  runner->step();
}

TEST_F(MoveItemsTest, OfTwoOverlappingItemsTheOneMadeLaterIsPickedUp) {
  // The earlier item is laid over the later one; a touch there still takes the later one.
  const Vec2 over = item(1)->position();
  // Four units beside the later item's centre, so both items cover the point where the next drag
  // begins.
  dragItemTo(item(0), world(over + Vec2(4, 0)));
  settleItems();
  const Vec2 before0 = item(0)->position();
  dragItemTo(item(1), world(game->getZoneOne()->position()));
  EXPECT_TRUE(item(1)->isPlaced());
  EXPECT_FLOAT_EQ(item(0)->position().x, before0.x) << "the earlier one stays";
}

TEST_F(MoveItemsTest, AFingerThatWentDownOnTheFramesMarginDragsNothing) {
  // Gives the game an item it has already handled: a touch that belongs to no item must not act on
  // that one again.
  dropInto(item(0), game->getZoneOne());
  const Vec2 home = item(0)->position();
  const Vec2 margin(gameBox().minX() - 20, gameBox().midY());
  runner->touchDownAt(margin);
  runner->step();
  runner->touchMoveAt(world(game->getZoneTwo()->position()));
  runner->step();
  runner->touchUpAt(world(game->getZoneTwo()->position()));
  runner->step();
  EXPECT_FLOAT_EQ(item(0)->position().x, home.x);
  EXPECT_TRUE(item(0)->getInSpriteZoneOne()) << "the item dropped before is left alone";
}

TEST_F(MoveItemsTest, TheItemFollowsTheFingerFromTheFirstMove) {
  const Vec2 from = item(2)->position();
  // The touch begins 10 to the right of the centre, and that offset is not kept: the centre ends
  // under the finger, at from.x + 150 and not at from.x + 140.
  runner->touchDownAt(world(from + Vec2(10, 0)));
  runner->step();
  runner->touchMoveAt(world(from + Vec2(150, 120)));
  runner->step();
  settle(0.25);  // longer than the move under the finger
  EXPECT_NEAR(item(2)->position().x, from.x + 150, 0.01f);
  EXPECT_NEAR(item(2)->position().y, from.y + 120, 0.01f);
  runner->touchUpAt(world(from + Vec2(150, 120)));
  runner->step();
}

TEST_F(MoveItemsTest, EachSceneSaysAndWritesWhereTheItemsGo) {
  struct TaskCase {
    Scene scene;
    const char* sound;
    const char* caption;
  } cases[] = {
      {Scene::AppleTrees, "games/peremesti_predmeti_yabloki.mp3", "MOVE_ITEMS_APPLE_TREES"},
      {Scene::Shelves, "games/peremesti_predmeti.mp3", "MOVE_ITEMS"},
      {Scene::Aquariums, "games/peremesti_predmeti_ribki.mp3", "MOVE_ITEMS_AQUARIUMS"},
  };
  std::set<std::string> captions;
  for (const TaskCase& c : cases) {
    SCOPED_TRACE(c.caption);
    start(c.scene, 2, 3);
    // Drops what was recorded while the task started, so that the sound found below comes from
    // playTaskSound.
    engine::Audio::clearRecordedEvents();
    game->playTaskSound();
    EXPECT_TRUE(heard(c.sound));
    EXPECT_STREQ(game->getDescriptionResource(), c.caption);
    const std::string shown = LocalizationManager::getInstanse()->getStringForKey(c.caption);
    EXPECT_FALSE(shown.empty());
    // Exactly one label: none would mean another scene's caption is still shown, two that the
    // caption was added again on restart.
    EXPECT_EQ(test_support::findAll<engine::Label>([&](engine::Label* l) { return l->text() == shown; }, game).size(), 1u)
        << "the caption on screen is the scene's own";
    captions.insert(shown);
  }
  EXPECT_EQ(captions.size(), 3u) << "each scene has words of its own";
}

// Each scene in both sets, completed by dragging every item into its container.
TEST_F(MoveItemsTest, EverySceneIsCompletedByDraggingTheItemsInBothSets) {
  const std::pair<Scene, const char*> scenes[] = {
      {Scene::AppleTrees, "apple_trees"}, {Scene::Shelves, "shelves"}, {Scene::Aquariums, "aquariums"}};
  for (const test_support::PictureSet& screen : test_support::kPictureSets) {
    for (const auto& [scene, name] : scenes) {
      SCOPED_TRACE(std::string(screen.name) + " " + name);
      // Forces a new host for each round. After a praised answer the host moves on to its next
      // task, so the old game must not be used again, even when the width stays the same.
      game = nullptr;
      start(scene, 6, 4, screen.width, screen.height);
      for (size_t i = 0; i < itemCount(); ++i) dropInto(item(i), i < 6 ? game->getZoneOne() : game->getZoneTwo());
      // Lets the last glide end so the picture shows the items at rest.
      settleItems();
      EXPECT_TRUE(okPulses(game));
      keepShot(std::string("move_items_") + screen.name + "_" + name);
      pressOK(game);
      EXPECT_EQ(rightAnswers, 1);
    }
  }
}

}  // namespace
