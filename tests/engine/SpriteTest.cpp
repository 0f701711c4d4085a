/*
 * Checks where a sprite sits, how large it is and which picture it reports, by querying it
 * directly without drawing a frame. The pictures come from the asset root that the DrawingTest
 * fixture sets up. One that cannot be loaded still gives a sprite, of zero size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RenderTestSupport.h"
#include "engine/Sprite.h"

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

class SpriteTest : public render_test::DrawingTest {};

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.minX(), expected.minX());
  EXPECT_FLOAT_EQ(actual.minY(), expected.minY());
  EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
  EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

// Every kind of sprite is centred on the point it is placed at and as large as what it shows.
TEST_F(SpriteTest, IsCentredOnItsPositionAndSizedByWhatItShows) {
  struct Case {
    const char* name;
    // A factory rather than a finished sprite, so creation happens inside the loop under the
    // case's trace name.
    std::function<Sprite*()> make;
    Rect expectedBox;  // placed at (10, 10)
  };
  const Case cases[] = {
      {"picture", [] { return Sprite::create("pictures/red_blue.png"); }, Rect(6, 8, 8, 4)},
      {"region", [] { return Sprite::createWithRegion("pictures/red_blue.png", Rect(4, 0, 4, 2)); }, Rect(8, 9, 4, 2)},
      {"coloured", [] { return Sprite::createColored(Rect(0, 0, 6, 2), {255, 0, 0}); }, Rect(7, 9, 6, 2)},
      {"empty", [] { return Sprite::create(); }, Rect(10, 10, 0, 0)},
      {"missing picture", [] { return Sprite::create("pictures/none.png"); }, Rect(10, 10, 0, 0)},
      {"corrupt picture", [] { return Sprite::create("pictures/corrupt.png"); }, Rect(10, 10, 0, 0)},
      {"region of a missing picture", [] { return Sprite::createWithRegion("none.png", Rect(0, 0, 4, 4)); },
       Rect(10, 10, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = c.make();
    ASSERT_NE(sprite, nullptr);
    // Half the size lies on either side: the 8 x 4 picture at (10, 10) starts at (6, 8), and a
    // sprite with nothing to show is an empty box at the point itself.
    sprite->setPosition({10, 10});
    expectRect(sprite->boundingBox(), c.expectedBox);
  }
}

TEST_F(SpriteTest, MissingPictureStillRemembersWhatWasAsked) {
  Sprite* sprite = Sprite::create("pictures/none.png");
  EXPECT_EQ(sprite->picturePath(), "pictures/none.png");
  EXPECT_EQ(sprite->texture(), nullptr);
}

TEST_F(SpriteTest, ContentSizeFollowsANewPicture) {
  Sprite* sprite = Sprite::create("pictures/red_blue.png");
  EXPECT_TRUE(sprite->setPicture("pictures/green_6x10.png"));
  EXPECT_EQ(sprite->contentSize(), Size(6, 10));
  // A failed change does not keep the old picture: the size drops from 6 x 10 to zero, and a later
  // good picture recovers from that.
  EXPECT_FALSE(sprite->setPicture("pictures/none.png"));
  EXPECT_EQ(sprite->contentSize(), Size(0, 0));
  EXPECT_EQ(sprite->picturePath(), "pictures/none.png");
  EXPECT_TRUE(sprite->setPicture("pictures/red_blue.png"));
  EXPECT_EQ(sprite->contentSize(), Size(8, 4));
}

}  // namespace
