#include "games/FindPairLayer.h"

#include <cstdio>
#include <vector>

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/Utils.h"
#include "engine/NotificationCenter.h"
#include "games/CardActions.h"
#include "games/TaskDraw.h"

FindPairLayer* FindPairLayer::create() { return engine::makeAutoreleased<FindPairLayer>(); }

void FindPairLayer::playTaskSound() { Utils::playSound("games/gm_tsk_find_pair.mp3"); }

const char* FindPairLayer::getDescriptionResource() { return "FIND_THE_PAIR"; }

void FindPairLayer::onCancelButtonClick(engine::Object*) {}

void FindPairLayer::initGame() {
  // The pair state is shared by all cards: a game left half played must not leak into this one.
  const std::vector<int> faces = TaskDraw::pairFaces(GrowingNumbers::range(GameKinds::kFindPair));
  Card::resetPairState(static_cast<int>(faces.size()) / 2);
  std::vector<Card*> deck;
  for (int face : faces) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", face);
    deck.push_back(Card::create(text, face));
  }

  // Twelve cards lie in three rows of four; fewer in two rows, of four or of three.
  const int count = static_cast<int>(deck.size());
  const int rows = count > 8 ? 3 : 2;
  const int columns = count / rows;
  const float Vw = visibleSize.width, Vh = visibleSize.height;
  const engine::Size cell(layerSize.width * 0.2f, layerSize.height * 0.2f);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Card* card = deck[row * columns + column];
      // Columns 0.21 and rows 0.24 apart, a smaller grid centred where the full one is.
      const float x = (0.18f + (4 - columns) * 0.105f) + column * 0.21f;
      const float y = (0.28f + (3 - rows) * 0.12f) + row * 0.24f;
      addChildToLayer(card, {Vw * x, Vh * y}, cell);
      card->setAnchor({0.5f, 0.5f});
      cards.pushBack(card);
    }
  }
}

void FindPairLayer::startFlickeringOk(engine::Object* sender) {
  if (!cards.contains(dynamic_cast<Card*>(sender))) return;  // another game's cards
  allPairsFound = true;
  buttonOK_startFlickering();
}

bool FindPairLayer::onTouchBegan(const engine::Touch& touch) {
  engine::NotificationCenter::shared().addObserver(this, Card::kGameFindPairFinish,
                                                   [this](engine::Object* sender) { startFlickeringOk(sender); });
  // Returning true still claims the touch, and the listener swallows it, so it goes no further.
  if (!isInsideGame(touch)) return true;
  const engine::Vec2 p = convertToLocal(touch.location);
  for (Card* card : cards) {
    if (!card->boundingBox().contains(p)) continue;
    // A card that is turning or running an action ignores the touch, and the search ends with it
    // all the same.
    if (!card->getIsRotating() && card->runningActionCount() == 0) card->rotate();
    break;
  }
  return true;
}

void FindPairLayer::onAcceptButtonClick(engine::Object*) {
  // Judged by the pairs found, not by the cards at rest: the last pair may still be shrinking.
  if (allPairsFound) {
    Utils::playRandomCorrectPhrase();
    engine::NotificationCenter::shared().post(kGameCompletedWithRightAnswer, this);
    // The observer calls into this layer, so it is dropped once the win has been posted.
    engine::NotificationCenter::shared().removeAllObservations(this);
    return;
  }
  for (Card* card : cards) {
    // Cards in motion are left out, so the pulse does not mix with a turn or another action.
    if (card->runningActionCount() == 0 && !card->getIsRotating()) card->runAction(CardActions::pulseThreeTimes());
  }
  Utils::playRandomWrongPhrase();
}
