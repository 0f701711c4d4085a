/*
 * Renders small scenes off screen and compares single points with the colours expected there.
 * Points are given in the 20 x 15 design space with y upwards, whatever the size in pixels. A test
 * first builds its scene and then makes a Frame, which holds the picture to probe, so changes have
 * to come before it. Tests that loop over cases reset the shared Director in between and set both
 * sizes again. The last ones check the saved shot, the statistics readout and the renderer's
 * scaled copies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "RenderTestSupport.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

using engine::ColorLayer;
using engine::Label;
using engine::Rect;
using engine::Sprite;
using engine::TextAlignment;
using engine::Vec2;
using namespace render_test;

namespace {

class RenderTest : public DrawingTest {};

// The position is the middle of the bar, so the default 4 x 3 at (10, 5) covers x 8..12 and y
// 3.5..6.5. Calling setAnchor afterwards moves the bar, not the anchored point.
Sprite* redBar(Vec2 at, float width = 4, float height = 3) {
  Sprite* sprite = Sprite::createColored(Rect(0, 0, width, height), {255, 0, 0});
  sprite->setPosition(at);
  return sprite;
}

TEST_F(RenderTest, ColouredSpriteCoversItsBoxWithYUpwards) {
  runScene()->addChild(redBar({10, 5}));  // x 8..12, y 3.5..6.5
  Frame frame;
  EXPECT_PRED2(near, frame.at(10, 5), kRed);
  EXPECT_PRED2(near, frame.at(8.25f, 3.75f), kRed);
  EXPECT_PRED2(near, frame.at(11.75f, 6.25f), kRed);
  EXPECT_PRED2(near, frame.at(7.5f, 5), kBlack);
  EXPECT_PRED2(near, frame.at(10, 7), kBlack);
  EXPECT_PRED2(near, frame.at(10, 10), kBlack);  // the same distance from the top
}

TEST_F(RenderTest, OpacityBlendsWithWhatIsBelow) {
  struct Case {
    const char* name;
    std::function<Sprite*()> make;
    uint8_t opacity;
    Rgb expected;  // over blue
  };
  const Case cases[] = {
      {"coloured", [] { return redBar({10, 7.5f}, 20, 15); }, 128, {128, 0, 127}},
      {"picture without alpha", [] { return Sprite::create("pictures/white_opaque.png"); }, 128, {128, 128, 255}},
      {"picture with alpha", [] { return Sprite::create("pictures/red_blue.png"); }, 64, {64, 0, 191}},
      {"transparent", [] { return redBar({10, 7.5f}, 20, 15); }, 0, {0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty Director. The reset is followed by both sizes because the
    // probes rely on the 20 x 15 space.
    engine::Director::shared().reset();
    engine::Director::shared().setScreenSize({kWidth, kHeight});
    engine::Director::shared().setDesignResolution({20, 15}, engine::ResolutionPolicy::FixedHeight);
    engine::Scene* scene = runScene();
    scene->addChild(ColorLayer::create({0, 0, 255}));
    Sprite* sprite = c.make();
    sprite->setPosition({10, 7.5f});
    sprite->setScale(1.5f);
    sprite->setOpacity(c.opacity);
    scene->addChild(sprite);
    Frame frame;
    // The mix is opacity / 255 of the sprite and the rest blue: 64 over blue gives (64, 0, 191),
    // and white at 128 keeps blue at 255. At scale 1.5 the two-coloured picture covers x 4..16
    // with red up to 10, and the white one x 7..13, so x 8 hits the intended colour in each case.
    EXPECT_PRED2(near, frame.at(8, 7.5f), c.expected);
  }
}

TEST_F(RenderTest, ParentOpacityDoesNotFadeChildren) {
  engine::Scene* scene = runScene();
  Sprite* parent = redBar({5, 5});
  parent->setOpacity(0);
  Sprite* child = Sprite::createColored(Rect(0, 0, 2, 2), {0, 0, 255});
  // Children are placed from the parent's lower left corner, here (5 - 2, 5 - 1.5) = (3, 3.5),
  // which gives (15, 5).
  child->setPosition({12, 1.5f});  // in the parent's space: world (15, 5)
  parent->addChild(child);
  scene->addChild(parent);
  Frame frame;
  // The parent has vanished while its child below shows in full colour, so opacity is not handed
  // down.
  EXPECT_PRED2(near, frame.at(5, 5), kBlack);
  EXPECT_PRED2(near, frame.at(15, 5), kBlue);
}

TEST_F(RenderTest, RotationTurnsClockwiseAroundTheAnchor) {
  Sprite* bar = redBar({10, 7.5f}, 6, 2);  // pointing right from its anchor
  // With the anchor in the middle of the left edge, the bar covers x 10..16 before the turn and x
  // 9..11, y 1.5..7.5 after it.
  bar->setAnchor({0, 0.5f});
  bar->setRotation(90);
  runScene()->addChild(bar);
  Frame frame;
  EXPECT_PRED2(near, frame.at(10, 4), kRed);  // now pointing down
  EXPECT_PRED2(near, frame.at(10, 2), kRed);
  // A counter-clockwise turn would have put the bar here, and the next point is where it lay
  // before turning.
  EXPECT_PRED2(near, frame.at(10, 11), kBlack);
  EXPECT_PRED2(near, frame.at(13, 7), kBlack);
}

TEST_F(RenderTest, PicturesRegionsMirrorsAndTints) {
  engine::Scene* scene = runScene();
  Sprite* whole = Sprite::create("pictures/red_blue.png");  // x 1..9, y 1..5
  whole->setAnchor({0, 0});
  whole->setPosition({1, 1});
  Sprite* mirrored = Sprite::create("pictures/red_blue.png");  // x 11..19, y 1..5
  mirrored->setAnchor({0, 0});
  mirrored->setPosition({11, 1});
  mirrored->setFlippedX(true);
  // The region is the right half of the 8 x 4 picture, so it has to be blue from edge to edge.
  Sprite* region = Sprite::createWithRegion("pictures/red_blue.png", Rect(4, 0, 4, 4));  // x 1..5, y 8..12
  region->setAnchor({0, 0});
  region->setPosition({1, 8});
  Sprite* tinted = Sprite::create("pictures/white_opaque.png");  // x 11..15, y 8..12
  tinted->setAnchor({0, 0});
  tinted->setPosition({11, 8});
  // The tint multiplies the picture's colour, so white turns into the tint itself.
  tinted->setColor({0, 255, 0});
  for (Sprite* s : {whole, mirrored, region, tinted}) scene->addChild(s);

  Frame frame;
  EXPECT_PRED2(near, frame.at(2, 3), kRed);
  EXPECT_PRED2(near, frame.at(8, 3), kBlue);
  // Mirrored, blue comes first and red last, the reverse of the two probes above.
  EXPECT_PRED2(near, frame.at(12, 3), kBlue);
  EXPECT_PRED2(near, frame.at(18, 3), kRed);
  EXPECT_PRED2(near, frame.at(2, 10), kBlue);
  EXPECT_PRED2(near, frame.at(4.5f, 10), kBlue);
  EXPECT_PRED2(near, frame.at(13, 10), kGreen);
}

// Drawing order: negative z below the parent, then the parent, then the rest by z and
// insertion; invisible nodes and their subtrees are skipped.
TEST_F(RenderTest, DrawsInTreeOrderAndSkipsInvisibleNodes) {
  engine::Scene* scene = runScene();
  Sprite* parent = Sprite::createColored(Rect(0, 0, 20, 15), {255, 0, 0});
  // At this size and place the parent's lower left corner is (0, 0), so the children's positions
  // below are also positions on the screen.
  parent->setPosition({10, 7.5f});
  scene->addChild(parent);
  auto square = [](Vec2 at, engine::Color3 color) {
    Sprite* s = Sprite::createColored(Rect(0, 0, 4, 4), color);
    s->setPosition(at);
    return s;
  };
  parent->addChild(square({3, 3}, {0, 0, 255}), -1);  // under the parent: hidden
  parent->addChild(square({10, 3}, {0, 255, 0}), 1);
  // Added after the green square but with a lower z, so green has to win at (10, 3): z counts
  // before the order of adding.
  parent->addChild(square({10, 3}, {0, 0, 255}), 0);  // lower z, drawn first
  parent->addChild(square({17, 3}, {0, 255, 0}));
  parent->addChild(square({17, 3}, {0, 0, 255}));  // same z, added later: on top
  Sprite* hidden = square({10, 11}, {0, 0, 255});
  // The hidden square's corner is at (8, 9), which puts this child's centre at (10, 11), exactly
  // where the probe looks. Red there means that neither of the two was drawn.
  hidden->addChild(square({2, 2}, {0, 255, 0}));
  hidden->setVisible(false);
  parent->addChild(hidden);

  Frame frame;
  EXPECT_PRED2(near, frame.at(3, 3), kRed);
  EXPECT_PRED2(near, frame.at(10, 3), kGreen);
  EXPECT_PRED2(near, frame.at(17, 3), kBlue);
  EXPECT_PRED2(near, frame.at(10, 11), kRed);
}

TEST_F(RenderTest, LabelLinesFollowTheAlignment) {
  // "AB\nA" is 10 wide; the lower line's A is 5 wide, inked from y 1 to 9 of the label.
  struct Case {
    TextAlignment alignment;
    bool inkAt[3];  // at x = 0.5, 6.5 and 8.5 of the lower line
  };
  // The lower A covers x 0..5 when left aligned, 2.5..7.5 when centred and 5..10 when right
  // aligned. The probe at 0.5 therefore finds ink only on the left, 8.5 only on the right, and 6.5
  // in the last two, which gives each alignment a pattern of its own.
  const Case cases[] = {
      {TextAlignment::Left, {true, false, false}},
      {TextAlignment::Center, {false, true, false}},
      {TextAlignment::Right, {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.alignment));
    engine::Director::shared().reset();
    engine::Director::shared().setScreenSize({kWidth, kHeight});
    engine::Director::shared().setDesignResolution({20, 15}, engine::ResolutionPolicy::FixedHeight);
    Label* label = Label::create("fonts/tiny.fnt", "AB\nA", c.alignment);
    // Puts the label's lower left corner at the origin, so label and screen coordinates agree.
    label->setAnchor({0, 0});
    runScene()->addChild(label);
    Frame frame;
    const float xs[3] = {0.5f, 6.5f, 8.5f};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(xs[i]);
      EXPECT_PRED2(near, frame.at(xs[i], 5.5f), c.inkAt[i] ? kWhite : kBlack);
    }
    EXPECT_PRED2(near, frame.at(0.5f, 0.5f), kBlack);  // below the glyph
  }
}

TEST_F(RenderTest, ColourLayerFillsTheScreen) {
  runScene()->addChild(ColorLayer::create({0, 0, 255}));
  Frame frame;
  // Two opposite corners, a quarter unit from the edges, and a point near the middle.
  for (Vec2 p : {Vec2(0.25f, 0.25f), Vec2(19.75f, 14.75f), Vec2(10, 7)}) EXPECT_PRED2(near, frame.at(p.x, p.y), kBlue);
}

TEST_F(RenderTest, ShotIsAPictureOfTheScreen) {
  runScene()->addChild(redBar({10, 7.5f}));
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("shot-test-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(engine::saveSceneShot(folder + "/shot.png"));
  // Missing folders are not created, and the failure is reported through the result.
  EXPECT_FALSE(engine::saveSceneShot(folder + "/no/such/folder/shot.png"));
  // Makes the temporary folder the asset root so that the shot can be loaded back by its bare
  // name, like any other picture.
  engine::FileSystem::shared().setAssetRoot(folder);
  engine::Texture* shot = engine::TextureCache::shared().load("shot.png");
  ASSERT_NE(shot, nullptr);
  // The shot has the size of the screen in pixels, not that of the 20 x 15 design space.
  EXPECT_EQ(shot->width(), kWidth);
  EXPECT_EQ(shot->height(), kHeight);
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST_F(RenderTest, StatisticsReadoutAppearsInTheTopLeftOnlyWhenShown) {
  // The readout is a few dozen device pixels: it needs a larger screen than the others.
  engine::Director::shared().setScreenSize({400, 300});
  // At 400 x 300 one design unit is 20 pixels, so the probe at (0.25, 14.75) sits 5 pixels in from
  // the left and top edges.
  engine::Director::shared().setDesignResolution({20, 15}, engine::ResolutionPolicy::FixedHeight);
  runScene()->addChild(ColorLayer::create({0, 0, 255}));
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    engine::Director::shared().setStatisticsShown(shown);
    Frame frame(400, 300);
    // Blue at this corner means that no readout covers it, hence the comparison with !shown.
    EXPECT_EQ(near(frame.at(0.25f, 14.75f), kBlue), !shown);
    // The opposite corner stays blue either way, so the readout does not spread over the screen.
    EXPECT_PRED2(near, frame.at(19.75f, 0.25f), kBlue);
  }
}

}  // namespace

namespace {

// The desktop's software renderer keeps pictures scaled to the size they are drawn at;
// what it shows must stay what SDL draws, through repaints and changes of size.
TEST_F(RenderTest, ScaledCopiesShowWhatSdlDrawsThroughRepaintsAndResizes) {
  engine::Scene* scene = runScene();
  scene->addChild(ColorLayer::create({255, 255, 255}));
  Sprite* stretched = Sprite::create("pictures/red_blue.png");
  stretched->setAnchor({0, 0});
  stretched->setPosition({1, 1});
  // A fractional scale, so the 8 x 4 picture has to be resampled to 13.6 x 6.8 units and pixels do
  // not map one to one.
  stretched->setScale(1.7f);
  Sprite* painted = Sprite::create("pictures/white_opaque.png");
  painted->setAnchor({0, 0});
  painted->setPosition({12, 8});
  painted->setScale(1.5f);
  painted->setOpacity(200);
  scene->addChild(stretched);
  scene->addChild(painted);

  // Both renderers draw the same scene, and only the second keeps scaled copies. The first is the
  // measure for what must be seen.
  engine::OffscreenRenderer plain(kWidth, kHeight), copies(kWidth, kHeight);
  ASSERT_TRUE(plain.isReady() && copies.isReady());
  copies.keepScaledCopies(true);
  // Draws one frame with each renderer and counts the colour channels that differ by more than 3
  // of 255, which allows for rounding when a picture is scaled. The lowest 8 bits of each pixel
  // are left out of the comparison.
  const auto sameFrame = [&](const char* when) {
    plain.render();
    copies.render();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint32_t a = plain.pixelAt(x, y), b = copies.pixelAt(x, y);
        for (int shift = 8; shift < 32; shift += 8)
          if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3) ++differing;
      }
    EXPECT_EQ(differing, 0) << when;
  };
  // Several frames without a change, so that a copy kept from an earlier frame also gets compared
  // when it is used again.
  for (int frame = 0; frame < 3; ++frame) sameFrame("at rest");

  // Overwrites all 16 pixels of the 4 x 4 picture with opaque green while the sprite's size stays
  // the same, so a change of size cannot be what renews the copy.
  painted->texture()->writePixels([](uint8_t* rgba, int pitch) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        // Rows start pitch bytes apart, which may be more than the 16 bytes that four pixels take.
        uint8_t* p = rgba + y * pitch + 4 * x;
        p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
      }
  });
  sameFrame("repainted");
  // Drawn once more without a change, because a copy made for the repainted picture may first be
  // used in the frame after.
  sameFrame("repainted, a frame later");
  EXPECT_GT((copies.pixelAt(26, 12) >> 16) & 0xFF, 150u) << "the new green shows";

  // At 2.3 the picture reaches x 19.4 and y 10.2 and so lies partly under the translucent painted
  // sprite. A copy kept at the old size would show both in its own area and through that blend.
  stretched->setScale(2.3f);
  for (int frame = 0; frame < 3; ++frame) sameFrame("resized");
}

}  // namespace
