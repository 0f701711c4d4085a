/*
 * Lets a finger join numbered dots in order until they outline a picture. showPicture clears the
 * last round, lays the dots over a still transparent picture and draws once. From then on the
 * touch handlers change only state: they check dots in array order and keep the finger in
 * currentTouch. The draw hook runs drawLines, which rebuilds the drawing when that state or the
 * line's alpha differs from what was last drawn. Checking the last dot runs finishGame, which
 * stops further progress, reveals the picture and lets the OK button post the completed game.
 */
#include "games/ConnectDotsGame.h"

#include <cmath>
#include <vector>

#include "core/Random.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "games/ConnectDotsPictures.h"

namespace {

constexpr engine::Color4 kLineColor{209 / 255.f, 75 / 255.f, 75 / 255.f, 1};
constexpr engine::Color4 kPointColor{239 / 255.f, 228 / 255.f, 89 / 255.f, 1};
constexpr float kJointRadius = 5;
// One more than the line's half width of 5, so the round end covers the square corners of the
// segment.
constexpr float kSegmentEndRadius = 6;
// The house's dark outline round every dot, and the warm ring that shows where to go next.
constexpr engine::Color4 kInkColor{74 / 255.f, 44 / 255.f, 29 / 255.f, 1};
constexpr float kOutlineShare = 0.08f;  // of the dot's radius
constexpr engine::Color4 kMarkColor{255 / 255.f, 140 / 255.f, 26 / 255.f, 0.9f};
constexpr float kMarkShare = 1.45f;     // the ring's radius, of the dot's
// Each pulse grows and shrinks for 0.3 s each, so three of them last 1.8 s.
constexpr int kMarkPulses = 3;
constexpr float kMarkPulseHalfSeconds = 0.3f;

}  // namespace

ConnectDotsGame* ConnectDotsGame::create() { return engine::makeAutoreleased<ConnectDotsGame>(); }

void ConnectDotsGame::playTaskSound() { Utils::playSound("games/gm_tsk_soedini_tochki.mp3"); }

const char* ConnectDotsGame::getDescriptionResource() { return nullptr; }

void ConnectDotsGame::onCancelButtonClick(engine::Object*) {}

void ConnectDotsGame::initGame() {
  std::vector<int> types;
  for (int i = 0; i < kAnimalTypeCount; ++i) types.push_back(i);
  Random::shuffleFromFront(types);
  showPicture(static_cast<AnimalType>(types.front()));

  // Touches never redraw by themselves; without this hook a moving finger would leave the lines as
  // showPicture drew them.
  setDrawHook([this] { drawLines(); });
}

void ConnectDotsGame::showPicture(AnimalType type) {
  // Only a replaced picture has anything to take away; a new game has nothing yet.
  for (ConnectDotsPoint* point : pointsArray) point->removeFromParent();
  pointsArray.clear();
  if (destinationPicture) destinationPicture->removeFromParent();
  if (drawingNode) drawingNode->removeFromParent();
  if (nextDotMarker) nextDotMarker->removeFromParent();
  // The marked dot went with the old picture; a stale pointer here could make markNextDot think
  // its ring is already in place.
  markedDot = nullptr;
  // Drops a hideLines still pending from a finished round, which would otherwise blank the new
  // picture's lines.
  unscheduleAll();
  currentTouch.reset();
  gameFinished = false;
  // hideLines leaves the alpha at 0, so the colour has to be set again for each picture.
  lineColor = kLineColor;
  pointColor = kPointColor;
  drawingNode = engine::DrawNode::create();
  addChild(drawingNode);
  // The next dot drawn again, ringed, above its neighbours (which may overlap it) and
  // beneath the numbers.
  nextDotMarker = engine::DrawNode::create();
  nextDotMarker->addCircle({0, 0}, kMarkShare * dotRadius(), kMarkColor);
  nextDotMarker->addCircle({0, 0}, (1 + kOutlineShare) * dotRadius(), kInkColor);
  nextDotMarker->addCircle({0, 0}, dotRadius(), kPointColor);
  nextDotMarker->setVisible(false);
  nextDotMarker->setTag(kNextDotMarkerTag);
  addChild(nextDotMarker);
  // An untouched new picture has the same state as an untouched old one. Without the reset
  // drawLines would return early and leave the new node empty.
  drawnState.reset();

  switch (type) {
    case AnimalType::Delphin: fillDelphinPointsArray(); break;
    case AnimalType::Dragonfly: fillDragonflyPointsArray(); break;
    case AnimalType::Hedgehog: fillHedgehogPointsArray(); break;
    case AnimalType::Korowa: fillKorowaPointsArray(); break;
    case AnimalType::Mushroom: fillMushroomPointsArray(); break;
    case AnimalType::Obezyana: fillObezyanaPointsArray(); break;
    case AnimalType::Parrot: fillParrotPointsArray(); break;
    case AnimalType::Pear: fillPearPointsArray(); break;
    case AnimalType::Slonik: fillSlonikPointsArray(); break;
    case AnimalType::Snail: fillSnailPointsArray(); break;
  }
  drawLines();
}

void ConnectDotsGame::fillDelphinPointsArray() { fillPicture(AnimalType::Delphin); }
void ConnectDotsGame::fillDragonflyPointsArray() { fillPicture(AnimalType::Dragonfly); }
void ConnectDotsGame::fillHedgehogPointsArray() { fillPicture(AnimalType::Hedgehog); }
void ConnectDotsGame::fillKorowaPointsArray() { fillPicture(AnimalType::Korowa); }
void ConnectDotsGame::fillMushroomPointsArray() { fillPicture(AnimalType::Mushroom); }
void ConnectDotsGame::fillObezyanaPointsArray() { fillPicture(AnimalType::Obezyana); }
void ConnectDotsGame::fillParrotPointsArray() { fillPicture(AnimalType::Parrot); }
void ConnectDotsGame::fillPearPointsArray() { fillPicture(AnimalType::Pear); }
void ConnectDotsGame::fillSlonikPointsArray() { fillPicture(AnimalType::Slonik); }
void ConnectDotsGame::fillSnailPointsArray() { fillPicture(AnimalType::Snail); }

void ConnectDotsGame::fillPicture(AnimalType type) {
  const ConnectDotsPicture& picture = connectDotsPictures().at(static_cast<size_t>(type));
  // The picture must be created and placed before the dots, because their grid points are
  // converted with its size and position.
  destinationPicture = engine::Sprite::create(picture.file);
  destinationPicture->setAnchor({0.5f, 0.5f});
  destinationPicture->setOpacity(0);
  destinationPicture->setPosition({0.5f * visibleSize.width, 0.5f * visibleSize.height});
  addChild(destinationPicture);
  int number = 1;
  for (engine::Vec2 point : picture.points) addConnectPointToScreenByPoint(point.x, point.y, number++);
}

engine::Size ConnectDotsGame::getCellSizeForDestinationPicture25And15HOrW() const {
  if (!destinationPicture) return {};
  const engine::Size size = destinationPicture->contentSize();
  // A landscape picture of 580 x 380 holds 29 x 19 cells with its margins, so a cell is 20 x 20. A
  // square picture counts as portrait.
  if (size.width > size.height)
    return {size.width / (25 + 2 * kGridMargin), size.height / (15 + 2 * kGridMargin)};
  return {size.width / (15 + 2 * kGridMargin), size.height / (25 + 2 * kGridMargin)};
}

engine::Vec2 ConnectDotsGame::getRealPointFromAbstractPoint(float x, float y) const {
  if (!destinationPicture) return {};
  const engine::Size cell = getCellSizeForDestinationPicture25And15HOrW();
  const engine::Size size = destinationPicture->contentSize();
  const engine::Vec2 centre = destinationPicture->position();
  // Measured from the picture's lower-left corner, which relies on its centred anchor. With 20 x
  // 20 cells in a 580 x 380 picture, grid point (0, 0) lies 40 in and 40 up, and (12.5, 7.5) falls
  // on the centre.
  return {centre.x - 0.5f * size.width + (x + kGridMargin) * cell.width,
          centre.y - 0.5f * size.height + (y + kGridMargin) * cell.height};
}

void ConnectDotsGame::addConnectPointToScreenByPoint(float x, float y, int number) {
  const engine::Vec2 place = getRealPointFromAbstractPoint(x, y);
  ConnectDotsPoint* point = ConnectDotsPoint::create(place.x, place.y, number);
  pointsArray.pushBack(point);
  addChild(point);
}

engine::Rect ConnectDotsGame::touchRectAt(const engine::Touch& touch) const {
  const engine::Vec2 p = convertToLocal(touch.location);
  return engine::Rect(p.x, p.y, kTouchSize, kTouchSize);
}

// Once dot 1 is checked this is true wherever the finger is, so a lifted finger can resume from
// any place.
bool ConnectDotsGame::isGameStart(engine::Rect touchRect) {
  if (pointsArray.empty()) return false;
  ConnectDotsPoint* first = pointsArray.at(0);
  if (first->isCheck()) return true;
  if (!first->getRectOfNumber().intersects(touchRect)) return false;
  first->setCheck(true);
  // A picture of one dot is complete here, since checkPointsForTouch skips checked dots and would
  // not get to finish it.
  if (pointsArray.size() == 1) finishGame();
  return true;
}

void ConnectDotsGame::checkPointsForTouch(const engine::Touch& touch) {
  for (size_t i = 0; i < pointsArray.size(); ++i) {
    ConnectDotsPoint* point = pointsArray.at(i);
    if (point->isCheck()) continue;
    // The first unchecked dot alone decides. With dots 1 to 3 reached, a finger on dot 5 misses
    // dot 4 and returns, so no dot can be skipped.
    if (!point->getRectOfNumber().intersects(touchRectAt(touch))) return;
    point->setCheck(true);
    // The outline closes with the last dot: the task is done then, not on a later touch
    // that may never come before OK is pressed.
    if (i + 1 == pointsArray.size()) finishGame();
    return;
  }
}

void ConnectDotsGame::finishGame() {
  if (gameFinished) return;
  gameFinished = true;
  // The lines stay for the first half of the picture's 1 s fade, then go at once.
  scheduleOnce([this] { hideLines(0.5f); }, 0.5f);
  showDestinationPicture();
  buttonOK_startFlickering();
}

void ConnectDotsGame::drawCurPoint(engine::Vec2 from, engine::Vec2 to) {
  // (dx, dy) is the segment turned by a right angle. From (0, 0) to (10, 0) it is (0, -10), which
  // scales to n = (0, -5), and the polygon spans y from -5 to 5.
  const float dx = to.y - from.y, dy = from.x - to.x;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A finger resting on its last point gives no direction: only the round end shows.
  if (length > 0) {
    const engine::Vec2 n(dx / length * kLineHalfWidth, dy / length * kLineHalfWidth);
    drawingNode->addPolygon({to + n, from + n, from - n, to - n}, lineColor, 0, lineColor);
  }
  drawingNode->addCircle(from, kSegmentEndRadius, lineColor);
}

void ConnectDotsGame::drawLines() {
  if (!drawingNode) return;
  DrawnState state;
  // A count is enough to tell which dots are reached, because they are checked in order.
  for (ConnectDotsPoint* point : pointsArray) state.reached += point->isCheck() ? 1 : 0;
  state.fingerDown = currentTouch.has_value();
  if (currentTouch) state.finger = currentTouch->location;
  state.lineAlpha = lineColor.a;
  state.finished = gameFinished;
  // Whatever else comes to affect the drawing must be added to DrawnState, or its change will not
  // show until something here differs.
  if (drawnState && *drawnState == state) return;
  drawnState = state;
  drawingNode->clear();
  const size_t count = pointsArray.size();
  const bool started = count > 0 && pointsArray.at(0)->isCheck();
  if (started) {
    for (size_t j = 0; j < count; ++j) {
      ConnectDotsPoint* point = pointsArray.at(j);
      // The index wraps: of 10 dots, the last is paired with dot 1. Both ends must be checked, so
      // the closing line appears only with the last dot.
      ConnectDotsPoint* next = pointsArray.at((j + 1) % count);
      if (!point->isCheck() || !next->isCheck()) continue;
      drawingNode->addCircle(next->position(), kJointRadius, lineColor);
      drawCurPoint(point->position(), next->position());
    }
    // The band to the finger ends with the game, even while the finger is still down.
    if (currentTouch && !gameFinished) {
      ConnectDotsPoint* last = pointsArray.at(0);  // checked, since the drawing has started
      for (ConnectDotsPoint* point : pointsArray)
        if (point->isCheck()) last = point;
      drawingNode->addCircle(last->position(), kJointRadius, lineColor);
      drawCurPoint(convertToLocal(currentTouch->location), last->position());
    }
  }
  // Dots are added after the lines so that they cover the joints.
  const float radius = dotRadius();
  for (ConnectDotsPoint* point : pointsArray) {
    drawingNode->addCircle(point->position(), radius * (1 + kOutlineShare), kInkColor);
    drawingNode->addCircle(point->position(), radius, pointColor);
  }
  markNextDot();
}

void ConnectDotsGame::markNextDot() {
  if (!nextDotMarker) return;
  ConnectDotsPoint* next = nullptr;
  if (!gameFinished) {
    for (ConnectDotsPoint* point : pointsArray) {
      if (!point->isCheck()) {
        next = point;
        break;
      }
    }
  }
  nextDotMarker->setVisible(next != nullptr);
  // drawLines comes here on every rebuild, also for a mere finger move; returning for the same dot
  // lets its pulses run on instead of starting over.
  if (next == markedDot) return;
  markedDot = next;
  nextDotMarker->stopAllActions();
  // An action stopped halfway leaves the ring at some scale between 1 and 1.2.
  nextDotMarker->setScale(1);
  if (!next) return;
  nextDotMarker->setPosition(next->position());
  // A few pulses as the ring arrives, then it rests, so a waiting screen is still.
  engine::ScaleTo* grow = engine::ScaleTo::create(kMarkPulseHalfSeconds, 1.2f);
  engine::ScaleTo* back = engine::ScaleTo::create(kMarkPulseHalfSeconds, 1.0f);
  nextDotMarker->runAction(engine::Repeat::create(engine::Sequence::create({grow, back}), kMarkPulses));
}

// The changed alpha makes the next drawLines rebuild. The dots have their own colours and stay
// visible.
void ConnectDotsGame::hideLines(float) { lineColor.a = 0; }

void ConnectDotsGame::showDestinationPicture() { destinationPicture->runAction(engine::FadeIn::create(1.0f)); }

bool ConnectDotsGame::onTouchBegan(const engine::Touch& touch) {
  if (gameFinished) return true;
  // The press that reaches dot 1 goes on to test dot 2, so both are reached if the finger's square
  // meets both.
  if (isGameStart(touchRectAt(touch)) && !gameFinished) checkPointsForTouch(touch);
  return true;
}

void ConnectDotsGame::onTouchMoved(const engine::Touch& touch) {
  if (gameFinished) return;
  // Set on moves only, so the band appears with the first movement and not with the press.
  currentTouch = touch;
  // Sliding onto dot 1 does not start the drawing; that takes a press on it.
  if (!pointsArray.empty() && pointsArray.at(0)->isCheck()) checkPointsForTouch(touch);
}

// Only the band goes; the dots reached so far stay checked.
void ConnectDotsGame::onTouchEnded(const engine::Touch&) { currentTouch.reset(); }

void ConnectDotsGame::onTouchCancelled(const engine::Touch&) { currentTouch.reset(); }

void ConnectDotsGame::onAcceptButtonClick(engine::Object*) {
  if (gameFinished) {
    Utils::playRandomCorrectPhrase();
    engine::NotificationCenter::shared().post(kGameCompletedWithRightAnswer, this);
    return;
  }
  for (ConnectDotsPoint* point : pointsArray) {
    if (point->isCheck()) continue;
    // A press during the 2.1 s of pulsing is ignored, since a second ScaleBy would multiply the
    // scale the first has reached.
    if (point->runningActionCount() > 0) return;
    // Not joined yet: the child who thinks it is done hears so, as in the other games.
    Utils::playRandomWrongPhrase();
    engine::ScaleBy* grow = engine::ScaleBy::create(0.35f, 2.0f);
    point->runAction(engine::Repeat::create(engine::Sequence::create({grow, grow->reverse()}), 3));
    return;
  }
}
