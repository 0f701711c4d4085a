// The sign card: its picture and label for each kind, a change of face in place, and
// the drag step that the dragging games share.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "games/SignCard.h"
#include "tests/support/GameTestSupport.h"

namespace {

using engine::Vec2;

// Launches the app, puts cards on an empty layer and checks a card's node tree, what outlives a
// change of face, and where a drag step leaves it. The tree is a card with one sprite child, which
// has one label child; these helpers walk it by index, and a node of another type comes back as
// null. Tests of the drag and the radius start from placedCard, whose place and scale their sums
// rely on.
engine::Sprite* backgroundOf(SignCard* card) { return dynamic_cast<engine::Sprite*>(card->children().at(0)); }
engine::Label* labelOf(SignCard* card) { return dynamic_cast<engine::Label*>(backgroundOf(card)->children().at(0)); }

class SignCardTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a failed launch.
    ASSERT_TRUE(launch());
    field = engine::Layer::create();
    show(field);
    visible = engine::Director::shared().visibleSize();
  }

  // With the anchor in the middle, the position is the card's centre, which the offsets of the
  // drag cases are measured from.
  SignCard* placedCard() {
    SignCard* card = SignCard::create(SignedCardType::Sign, "+");
    card->setAnchor({0.5f, 0.5f});
    card->setScale(0.5f);
    field->addChild(card);
    card->setPosition({200, 200});
    return card;
  }

  engine::Layer* field = nullptr;
  engine::Size visible;
};

TEST_F(SignCardTest, EachKindShowsItsPictureWithTheLabelFittedToNinetyPercent) {
  struct Case {
    SignedCardType type;
    const char* text;
    const char* picture;
    // The label's anchor point sits on the picture's centre, so a larger value lowers the text:
    // 0.65 puts the label's middle 0.15 of its scaled height below the centre, 0.6 puts it 0.1
    // below.
    float labelAnchorY;
  } cases[] = {
      {SignedCardType::Number, "7", "games/background_figures.png", 0.65f},
      {SignedCardType::Number, "15", "games/background_figures.png", 0.65f},
      {SignedCardType::Number, "1234567890", "games/background_figures.png", 0.65f},
      {SignedCardType::Sign, "7", "games/background_signs.png", 0.6f},
      {SignedCardType::Sign, "<", "games/background_signs.png", 0.6f},
      {SignedCardType::Question, "?", "games/background_signs.png", 0.6f},
      {SignedCardType::Back, "", "games/card_back.png", 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " '" << c.text << "'");
    SignCard* card = SignCard::create(c.type, c.text);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->children().size(), 1u);
    engine::Sprite* background = backgroundOf(card);
    engine::Label* label = labelOf(card);
    const engine::Size picture = background->contentSize();
    ASSERT_GT(picture.width, 0) << "card pictures are missing";
    EXPECT_EQ(background->picturePath(), c.picture);
    EXPECT_EQ(card->contentSize(), picture);
    EXPECT_EQ(background->boundingBox().origin, Vec2(0, 0)) << "the picture covers the card";
    EXPECT_EQ(label->text(), c.text);
    EXPECT_EQ(label->anchor(), Vec2(0.5f, c.labelAnchorY));
    EXPECT_EQ(label->position(), Vec2(picture.width / 2, picture.height / 2));
    const engine::Size text = label->contentSize();
    // A label without width has nothing to fit, so there is no share to measure.
    if (text.width > 0) {
      const float widthShare = text.width * label->scale() / picture.width;
      const float heightShare = text.height * label->scale() / picture.height;
      // One scale serves both axes, so the tighter one reaches 0.9 and the other stays under it. A
      // 50 x 40 text on a 200 x 100 picture gets scale 2.25, with shares of 0.5625 and 0.9.
      EXPECT_NEAR(std::max(widthShare, heightShare), 0.9f, 1e-4f);
      EXPECT_LE(std::min(widthShare, heightShare), 0.9f + 1e-4f);
    }
  }
}

TEST_F(SignCardTest, ChangingTheFaceKeepsPlaceAndScaleAndClearsTheAnswer) {
  SignCard* card = placedCard();
  card->setTag(42);
  card->setContainAnswer(true);
  card->setLastPosition({5, 6});
  card->setSignedCardType(SignedCardType::Number, "9");

  // The counts come first because the helpers take child 0: a new face stacked on the old one
  // would leave them reading the old.
  ASSERT_EQ(card->children().size(), 1u);
  ASSERT_EQ(backgroundOf(card)->children().size(), 1u);
  EXPECT_EQ(backgroundOf(card)->picturePath(), "games/background_figures.png");
  EXPECT_EQ(labelOf(card)->text(), "9");
  EXPECT_EQ(card->getText(), "9");
  // The answer mark goes with the old face, while the tag and last position stay; a caller has to
  // set the mark after changing the face, not before.
  EXPECT_FALSE(card->getContainAnswer());
  EXPECT_EQ(card->position(), Vec2(200, 200));
  EXPECT_EQ(card->scale(), 0.5f);
  EXPECT_EQ(card->anchor(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(card->tag(), 42);
  EXPECT_EQ(card->getLastPosition(), Vec2(5, 6));
}

TEST_F(SignCardTest, TheRadiusIsHalfTheScaledWidth) {
  SignCard* card = placedCard();
  // One 0.5 is the card's scale, the other halves the width: a width of 100 gives 25. At scale 2
  // the same card gives 100, so the radius follows the current scale.
  EXPECT_FLOAT_EQ(card->radius(), card->contentSize().width * 0.5f * 0.5f);
  card->setScale(2);
  EXPECT_FLOAT_EQ(card->radius(), card->contentSize().width);
}

TEST_F(SignCardTest, TheDragStepFollowsTheFingerInsideTheScreen) {
  struct Case {
    const char* name;
    Vec2 grabbedAt;  // the first touch point, relative to the card's centre at (200, 200)
    Vec2 finger;
    Vec2 expected;  // with r for the radius: negative coordinates count from the far edge
  };
  const float far = 100000;
  const Case cases[] = {
      {"grabbed at the centre", {0, 0}, {400, 300}, {400, 300}},
      {"grabbed off the centre", {10, -10}, {260, 240}, {250, 250}},
      {"pulled past the left edge", {0, 0}, {-far, 300}, {1, 300}},
      {"pulled past the right edge", {0, 0}, {far, 300}, {-1, 300}},
      {"pulled past the bottom", {0, 0}, {300, -far}, {300, 1}},
      {"pulled past the top", {0, 0}, {300, far}, {300, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignCard* card = placedCard();
    const float r = card->radius();
    // A card grabbed at its centre gets no transition point, and its first step lands on the
    // finger. Otherwise the step adds the finger's travel: from (210, 190) to (260, 240) is (50,
    // 50), which takes the centre to (250, 250).
    if (c.grabbedAt != Vec2(0, 0)) card->setTransitionPoint(Vec2(200, 200) + c.grabbedAt);
    card->moveByDragStep(c.finger, visible);
    // Exactly 1 and -1 are markers, so no case can expect them as plain coordinates. With r = 40
    // and an extent of 1000 they become 40 and 960.
    auto edge = [r](float value, float extent) { return value == 1 ? r : value == -1 ? extent - r : value; };
    EXPECT_FLOAT_EQ(card->position().x, edge(c.expected.x, visible.width));
    EXPECT_FLOAT_EQ(card->position().y, edge(c.expected.y, visible.height));
    // The finger is stored as it was, even when the card stopped at an edge.
    EXPECT_EQ(card->getTransitionPoint(), c.finger);
    card->removeFromParent();
  }
}

TEST_F(SignCardTest, ACardMovedByAnActionIsPickedUpWhereItIs) {
  SignCard* card = placedCard();
  card->runAction(engine::MoveTo::create(0.5f, {600, 400}));
  runner->advance(0.2);  // mid-flight
  const Vec2 finger(350, 260);
  card->moveByDragStep(finger, visible);
  EXPECT_EQ(card->position(), finger);
  card->stopAllActions();
  // This step counts from the finger point stored by the first one: (350, 260) plus (30, -20)
  // gives (380, 240).
  card->moveByDragStep(finger + Vec2(30, -20), visible);
  EXPECT_EQ(card->position(), finger + Vec2(30, -20));
}

}  // namespace
