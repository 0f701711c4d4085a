// The counting blocks: where the items of a ten go for each count and layout, the
// colours they draw, and the box that stands for ten.

#include <gtest/gtest.h>

#include <algorithm>

#include <map>

#include <set>
#include <string>
#include <vector>

#include "core/BoxSprite.h"
#include "core/DozenNode.h"
#include "core/Random.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/support/GameTestSupport.h"

namespace {

const tagElement kStars{{"learn.dozens/star/star_blue.png", "learn.dozens/star/star_gold.png",
                         "learn.dozens/star/star_green.png", "learn.dozens/star/star_purple.png",
                         "learn.dozens/star/star_red.png", "learn.dozens/star/star_yellow.png"}};
const float kItem = 120;  // the stars' picture size at the medium set
// The pitch of the grid: a picture plus the gap after it. grid() divides by it, so kItem has to
// match the real star pictures, or items round into wrong cells.
const float kCell = kItem + DozenNode::kItemGap;

class CountingBlocksTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fatal failure here makes gtest skip the test body, so the tests themselves need not check
    // the launch.
    ASSERT_TRUE(launch());
  }
};

// The grid of a node read from its items' places, upper row first: "XXX../.....".
std::string grid(const DozenNode* node) {
  // Adding a half before the cast rounds to the nearest whole cell, so small float errors in sizes
  // and places do no harm. A node of no size gives no rows and an empty string.
  const int rows = static_cast<int>(node->contentSize().height / kCell + 0.5f);
  const int columns = static_cast<int>(node->contentSize().width / kCell + 0.5f);
  std::vector<std::string> cells(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
  for (const engine::Node* item : node->children()) {
    const int column = static_cast<int>(item->position().x / kCell + 0.5f);
    const int row = static_cast<int>(item->position().y / kCell + 0.5f);
    // Checked before indexing cells; the returned text equals no expected grid, so the comparison
    // fails and says why.
    if (row < 0 || row >= rows || column < 0 || column >= columns) return "item outside the node";
    // y grows upwards while the text starts at the top, so the row is flipped: of two rows, an
    // item at y = kCell has row 1 and lands in cells[0].
    char& cell = cells[static_cast<size_t>(rows - 1 - row)][static_cast<size_t>(column)];
    cell = cell == '.' ? 'X' : '2';  // two items in one cell show as 2
  }
  std::string out;
  for (const std::string& row : cells) out += (out.empty() ? "" : "/") + row;
  return out;
}

struct LayoutCase {
  const char* name;
  int count;
  bool compact;
  const char* grid;
};

// A node that is not compact keeps the full frame of five by two, whatever the count; a compact
// one shrinks to the rows and columns in use. Six is the first count to need a second compact row,
// and twelve is cut to ten either way.
TEST_F(CountingBlocksTest, ItemsFillTheUpperRowFirstInAFrameOfAFullTenUnlessCompact) {
  const LayoutCase cases[] = {
      {"a full ten", 10, false, "XXXXX/XXXXX"},
      {"seven", 7, false, "XXXXX/XX..."},
      {"three in a full frame", 3, false, "XXX../....."},
      {"five above an empty row", 5, false, "XXXXX/....."},
      {"twelve shows ten", 12, false, "XXXXX/XXXXX"},
      {"seven compact", 7, true, "XXXXX/XX..."},
      {"three compact", 3, true, "XXX"},
      {"five compact", 5, true, "XXXXX"},
      {"six compact", 6, true, "XXXXX/X...."},
      {"twelve compact shows ten", 12, true, "XXXXX/XXXXX"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    DozenNode* node = DozenNode::create(kStars, c.count, c.compact);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(grid(node), c.grid);
    // grid() takes an item's position for its lower left corner, which holds only with this
    // anchor.
    for (const engine::Node* item : node->children()) EXPECT_EQ(item->anchor(), engine::Vec2(0, 0));
  }
}

// Rows of three for the few large things of an example: upper rows fill first, and every
// row, the short last one too, is centred in the node.
TEST_F(CountingBlocksTest, InRowsOfThreeTheUpperRowsFillFirstAndEachRowIsCentred) {
  struct RowsCase {
    int count;
    // Unlike create(), this layout has no limit of ten: twelve items make four rows.
    std::vector<int> rows;  // items a row, upper first
  } cases[] = {{1, {1}}, {3, {3}}, {4, {3, 1}}, {7, {3, 3, 1}}, {8, {3, 3, 2}}, {9, {3, 3, 3}}, {12, {3, 3, 3, 1}}};
  const float gap = 8;
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.count);
    DozenNode* node = DozenNode::createInRowsOf(kStars, c.count, 3, gap);
    ASSERT_NE(node, nullptr);
    const float cell = kItem + gap;
    EXPECT_FLOAT_EQ(node->contentSize().height, cell * static_cast<float>(c.rows.size()));
    std::map<int, std::vector<float>> byRow;  // row from the top -> the items' centres
    for (const engine::Node* item : node->children()) {
      // Counts rows from the top. With seven items there are three rows and a cell is 128, so an
      // item at y = 256 gives 3 - 1 - 2 = 0, the upper row.
      const int fromTop = static_cast<int>(c.rows.size()) - 1 - static_cast<int>(item->position().y / cell + 0.5f);
      byRow[fromTop].push_back(item->position().x + 0.5f * kItem);
    }
    ASSERT_EQ(byRow.size(), c.rows.size());
    for (size_t row = 0; row < c.rows.size(); ++row) {
      const std::vector<float>& centres = byRow[static_cast<int>(row)];
      // Has to stay fatal and come before the minimum and maximum: operator[] makes an empty list
      // for an absent row, and dereferencing its end would be undefined.
      ASSERT_EQ(static_cast<int>(centres.size()), c.rows[row]) << "row " << row;
      const float middle = (*std::min_element(centres.begin(), centres.end()) +
                            *std::max_element(centres.begin(), centres.end())) / 2;
      // Each cell carries its gap after the picture, so the pictures centre on the width less one
      // gap. In a node 384 wide that is 188: centres 60, 188 and 316 average to it, and a lone
      // last item must sit there.
      EXPECT_NEAR(middle, 0.5f * (node->contentSize().width - gap), 0.01f) << "row " << row;
    }
  }
}

TEST_F(CountingBlocksTest, TheShortFormsMakeANotCompactNodeAndAFullTen) {
  EXPECT_EQ(grid(DozenNode::create(kStars)), "XXXXX/XXXXX");
  EXPECT_EQ(grid(DozenNode::create(kStars, 3)), "XXX../.....");
}

// Zero and negative counts, and a list without pictures, still give a node rather than null.
TEST_F(CountingBlocksTest, NoItemsMakeAnEmptyNodeOfNoSize) {
  for (bool compact : {false, true}) {
    for (int count : {0, -3}) {
      DozenNode* node = DozenNode::create(kStars, count, compact);
      ASSERT_NE(node, nullptr);
      EXPECT_TRUE(node->children().empty());
      EXPECT_EQ(node->contentSize(), engine::Size());
    }
  }
  DozenNode* noPictures = DozenNode::create(tagElement{}, 4);
  ASSERT_NE(noPictures, nullptr);
  EXPECT_TRUE(noPictures->children().empty());
}

TEST_F(CountingBlocksTest, EachItemDrawsItsOwnColour) {
  // A fixed seed makes the draws the same on every run, so the count of colours below cannot fail
  // by chance.
  Random::seed(11);
  std::set<std::string> colours;
  for (const engine::Node* item : DozenNode::create(kStars)->children()) {
    colours.insert(static_cast<const engine::Sprite*>(item)->picturePath());
  }
  EXPECT_GE(colours.size(), 3u);
  for (const std::string& colour : colours) {
    EXPECT_NE(std::find(kStars.images.begin(), kStars.images.end(), colour), kStars.images.end());
  }
}

TEST_F(CountingBlocksTest, TheBoxCarriesAThingOnItsFrontAndHangsTheLabelTenBelow) {
  BoxSprite* box = BoxSprite::createWithElement(kStars);
  ASSERT_NE(box, nullptr);
  const engine::Size size = box->contentSize();
  // With a height of zero the proportions below could hold for a box that shows nothing.
  ASSERT_GT(size.height, 0);
  auto things = test_support::findAll<engine::Sprite>(
      [box](engine::Sprite* s) { return s != box && s->parent() == box && !dynamic_cast<engine::Label*>(s); }, box);
  ASSERT_EQ(things.size(), 1u);
  const engine::Rect thing = things[0]->boundingBox();
  EXPECT_NEAR(thing.size.height, 0.5f * size.height, 0.01f);
  EXPECT_NEAR(thing.midX(), 0.5f * size.width, 0.01f);
  // For a box 200 high the thing is 100 high with its middle at 70, so it spans 20 to 120.
  EXPECT_NEAR(thing.midY(), 0.35f * size.height, 0.01f);

  auto labels = test_support::findAll<engine::Label>(nullptr, box);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text(), "10");
  EXPECT_EQ(labels[0]->missingGlyphCount(), 0);
  // The label's top lies under the box's lower edge, at -10 for a height of 200. It is therefore
  // outside contentSize(), and a layout that goes by that size has to leave room for it.
  EXPECT_NEAR(labels[0]->boundingBox().maxY(), -0.05f * size.height, 0.01f);
  EXPECT_NEAR(labels[0]->boundingBox().midX(), 0.5f * size.width, 0.01f);
}

TEST_F(CountingBlocksTest, NoBoxWithoutItsPicture) {
  test_support::TemporaryAssetRoot empty;
  // The empty root is put in place after SetUp has launched. The result is null here, not an empty
  // node as from DozenNode, so callers have to check it.
  EXPECT_EQ(BoxSprite::createWithElement(kStars), nullptr);
}

}  // namespace
