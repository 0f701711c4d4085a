#include "games/GameMapLayer.h"

#include "core/GameMenu.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "games/AbstractMiniGame.h"
#include "games/GameList.h"

engine::Scene* GameMapLayer::gameSceneWithRandomGame() {
  engine::Scene* scene = engine::Scene::create();
  if (GameMapLayer* layer = createWithRandomGame()) scene->addChild(layer);
  return scene;
}

GameMapLayer* GameMapLayer::createWithRandomGame() { return createWithGame(GameList::getRandomGame()); }

GameMapLayer* GameMapLayer::createWithGame(AbstractMiniGame* game) {
  GameMapLayer* layer = engine::makeAutoreleased<GameMapLayer>();
  if (layer && game) layer->setGame(game);
  return layer;
}

AbstractMiniGame* GameMapLayer::getRandomGame() { return GameList::getRandomGame(); }

GameMapLayer::~GameMapLayer() { engine::NotificationCenter::shared().removeAllObservations(this); }

void GameMapLayer::doInit() {
  currentGame = nullptr;
  const float W = visibleSize.width, H = visibleSize.height;
  engine::Sprite* background = engine::Sprite::create("games/background.png");
  background->setScale(scaleToCover(background));
  background->setPosition({0.5f * W, 0.5f * H});
  addChild(background, 0);
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
  subscribeNotifications();
}

void GameMapLayer::subscribeNotifications() {
  engine::NotificationCenter& center = engine::NotificationCenter::shared();
  center.addObserver(this, AbstractMiniGame::kGameCanceled, [this](engine::Object* sender) { onGameCanceled(sender); });
  center.addObserver(this, AbstractMiniGame::kGameCompletedWithRightAnswer,
                     [this](engine::Object* sender) { onGameCompletedWithRightAnswer(sender); });
  center.addObserver(this, AbstractMiniGame::kGameCompletedWithMistake,
                     [this](engine::Object* sender) { onGameCompletedWithWrongAnswer(sender); });
}

void GameMapLayer::unsubscribeNotifications() { engine::NotificationCenter::shared().removeAllObservations(this); }

void GameMapLayer::onGameCanceled(engine::Object*) { closeGameAndStartNew(); }
void GameMapLayer::onGameCompletedWithRightAnswer(engine::Object*) { closeGameAndStartNew(); }
void GameMapLayer::onGameCompletedWithWrongAnswer(engine::Object*) {}

void GameMapLayer::closeGameAndStartNew() { slideCurrentGameOut(&GameMapLayer::onGameClosed_RemoveGameAndStartNew); }

void GameMapLayer::closeGame() { slideCurrentGameOut(&GameMapLayer::onGameClosed_RemoveGame); }

void GameMapLayer::slideCurrentGameOut(void (GameMapLayer::*whenGone)()) {
  if (!currentGame) return;
  const float H = visibleSize.height;
  currentGame->runAction(engine::Sequence::create(
      {engine::EaseExponentialIn::create(engine::MoveBy::create(0.25f, {0, H})),
       engine::CallBack::create([this, whenGone] { (this->*whenGone)(); })}));
}

void GameMapLayer::onGameClosed_RemoveGame() {
  if (!currentGame) return;
  // The game's own action is calling us: keep it alive until the frame is over.
  AbstractMiniGame* leaving = currentGame;
  leaving->retain();
  leaving->autorelease();
  removeChild(leaving, true);
  currentGame = nullptr;
}

void GameMapLayer::onGameClosed_RemoveGameAndStartNew() {
  onGameClosed_RemoveGame();
  setGame(GameList::getRandomGame());
}

void GameMapLayer::setGame(AbstractMiniGame* game) {
  if (currentGame) closeGame();
  currentGame = game;
  if (!game) return;
  addChild(game, 1);
  const float H = visibleSize.height;
  game->setPosition(position() + engine::Vec2(0, H));
  game->runAction(engine::Sequence::create(
      {engine::EaseElasticInOut::create(engine::MoveBy::create(1.0f, {0, -H}), 0.3f),
       engine::CallBack::create([game] { game->playTaskSound(); })}));
}

void GameMapLayer::backKeyPressed() {
  unsubscribeNotifications();
  goHome();
}
