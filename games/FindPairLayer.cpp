#include "games/FindPairLayer.h"

#include <cstdio>
#include <vector>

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
  Card::resetPairState();
  std::vector<Card*> deck;
  for (int face : TaskDraw::pairFaces(Card::kPairsInGame)) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", face);
    deck.push_back(Card::create(text, face));
  }

  const float Vw = visibleSize.width, Vh = visibleSize.height;
  const engine::Size cell(layerSize.width * 0.2f, layerSize.height * 0.2f);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      Card* card = deck[row * 4 + column];
      addChildToLayer(card, {Vw * (0.18f + column * 0.21f), Vh * (0.28f + row * 0.24f)}, cell);
      card->setAnchor({0.5f, 0.5f});
      cards.pushBack(card);
    }
  }

  engine::TouchListener listener;
  listener.onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
  listener.swallowsTouches = true;
  setTouchListener(listener);
}

void FindPairLayer::startFlickeringOk(engine::Object* sender) {
  if (!cards.contains(dynamic_cast<Card*>(sender))) return;  // another game's cards
  allPairsFound = true;
  buttonOK_startFlickering();
}

bool FindPairLayer::onTouchBegan(const engine::Touch& touch) {
  engine::NotificationCenter::shared().addObserver(this, Card::kGameFindPairFinish,
                                                   [this](engine::Object* sender) { startFlickeringOk(sender); });
  if (!isInsideGame(touch)) return true;
  const engine::Vec2 p = convertToLocal(touch.location);
  for (Card* card : cards) {
    if (!card->boundingBox().contains(p)) continue;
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
    engine::NotificationCenter::shared().removeAllObservations(this);
    return;
  }
  for (Card* card : cards) {
    if (card->runningActionCount() == 0 && !card->getIsRotating()) card->runAction(CardActions::pulseThreeTimes());
  }
  Utils::playRandomWrongPhrase();
}
