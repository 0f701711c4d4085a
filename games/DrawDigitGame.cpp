/*
 * Lets a finger paint over a digit while the digit's card ticks off the targets it passes. Each
 * touch goes two ways: checkCard passes it to the card and keeps the answer in gameFinished, and
 * the painting adds a circle and a quad from lastPoint. The two are independent, so paint away
 * from the digit does no harm to the result. OK reads only gameFinished.
 */
#include "games/DrawDigitGame.h"

#include <cmath>

#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"

namespace {

constexpr engine::Color4 kLineColor{209 / 255.f, 75 / 255.f, 75 / 255.f, 1};

}  // namespace

DrawDigitGame* DrawDigitGame::create() { return engine::makeAutoreleased<DrawDigitGame>(); }

void DrawDigitGame::playTaskSound() { Utils::playSound("games/gm_tsk_obvedi_cifru.mp3"); }

const char* DrawDigitGame::getDescriptionResource() { return nullptr; }

void DrawDigitGame::onCancelButtonClick(engine::Object*) {}

void DrawDigitGame::initGame() {
  showDigit(DrawDigitCard::getRandomDigit());
}

void DrawDigitGame::showDigit(DigitType type) {
  // Only a replaced digit has anything to take away; a new game has nothing yet.
  if (drawingNode) drawingNode->removeFromParent();
  if (digitCard) digitCard->removeFromParent();
  gameFinished = false;
  lastPoint = {-1, -1};
  lineColor = kLineColor;
  // Earlier strokes are kept nowhere but in this node, so a new node is what gives a new digit an
  // empty sheet.
  drawingNode = engine::PaintNode::create(visibleSize);
  addChild(drawingNode);
  digitCard = DrawDigitCard::create(type);
  addChild(digitCard);
}

engine::Rect DrawDigitGame::paintingArea() const {
  // Taken to world coordinates because it is compared with the raw touch location.
  const engine::Rect box = parent() ? parent()->toWorld().boundsOf(boundingBox()) : boundingBox();
  return engine::Rect(box.minX() + kPaintingInset, box.minY() + kPaintingInset, box.size.width - 2 * kPaintingInset,
                      box.size.height - 2 * kPaintingInset);
}

void DrawDigitGame::checkCard(const engine::Touch& touch) {
  // A touch off the card leaves the last answer as it was.
  if (digitCard->boundingBox().contains(convertToLocal(touch.location)))
    gameFinished = digitCard->checkPoint(touch.location);
}

void DrawDigitGame::paintStep(engine::Vec2 from, engine::Vec2 to) {
  // The step turned by a right angle: from (0, 0) to (10, 0) it is (0, 10), so n points straight
  // up by the stroke's half width.
  const float dx = from.y - to.y, dy = to.x - from.x;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A finger that rests on its last point gives no direction: the round end is enough.
  if (length <= 0) return;
  const engine::Vec2 n(dx / length * kStrokeHalfWidth, dy / length * kStrokeHalfWidth);
  drawingNode->paintPolygon({from + n, to + n, to - n, from - n}, lineColor);
}

bool DrawDigitGame::onTouchBegan(const engine::Touch& touch) {
  checkCard(touch);
  if (paintingArea().contains(touch.location)) {
    const engine::Vec2 p = convertToLocal(touch.location);
    drawingNode->paintCircle(p, kStrokeHalfWidth, lineColor);
    lastPoint = p;
  }
  return true;
}

void DrawDigitGame::onTouchMoved(const engine::Touch& touch) {
  checkCard(touch);
  if (gameFinished) buttonOK_startFlickering();
  if (!paintingArea().contains(touch.location)) {
    // Forgetting the point ends the stroke, so a finger that comes back in is not joined to where
    // it left.
    lastPoint = {-1, -1};
    return;
  }
  const engine::Vec2 p = convertToLocal(touch.location);
  if (strokeUnderWay()) paintStep(lastPoint, p);
  // The circle rounds the stroke's end and fills the gap between two quads at a bend.
  drawingNode->paintCircle(p, kStrokeHalfWidth, lineColor);
  lastPoint = p;
}

void DrawDigitGame::onTouchEnded(const engine::Touch&) { lastPoint = {-1, -1}; }

void DrawDigitGame::onTouchCancelled(const engine::Touch&) { lastPoint = {-1, -1}; }

void DrawDigitGame::onAcceptButtonClick(engine::Object*) {
  if (gameFinished) {
    Utils::playRandomCorrectPhrase();
    engine::NotificationCenter::shared().post(kGameCompletedWithRightAnswer, this);
    return;
  }
  // Presses during the 0.9 s of pulsing are ignored, so the scalings do not multiply.
  if (digitCard->runningActionCount() > 0) return;
  // Not traced yet: the child who thinks it is done hears so, as in the other games.
  Utils::playRandomWrongPhrase();
  engine::ScaleBy* grow = engine::ScaleBy::create(0.15f, 1.2f);
  digitCard->runAction(engine::Repeat::create(engine::Sequence::create({grow, grow->reverse()}), 3));
}
