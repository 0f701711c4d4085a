#include "games/GameMapLayer.h"

#include "core/GameMenu.h"
#include "core/GrowingNumbers.h"
#include "core/PlayRecord.h"
#include "core/RestingLayer.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "games/AbstractMiniGame.h"
#include "games/GameList.h"
#include "games/PraiseBurst.h"

namespace {

// Games are at 1, the in-game menu at 2: the praise is over both games, the one leaving and
// the one dropping in.
const int kPraiseZ = 2;

}  // namespace

engine::Scene* GameMapLayer::gameSceneWithRandomGame() {
  engine::Scene* scene = engine::Scene::create();
  if (GameMapLayer* layer = createWithRandomGame()) scene->addChild(layer);
  return scene;
}

std::vector<std::string> GameMapLayer::framePictures() {
  std::vector<std::string> pictures = {"games/background.png",
                                       "gamemenu/arrow.png",
                                       "gamemenu/arrow_back.png",
                                       "gamemenu/panel_background.png",
                                       "gamemenu/panel_home_bigger_canvas.png",
                                       "gamemenu/panel_sound_bigger_canvas.png",
                                       "gamemenu/bar_language-eng.png",
                                       "gamemenu/bar_language-ru.png"};
  for (std::string& picture : AbstractMiniGame::framePictures()) pictures.push_back(std::move(picture));
  return pictures;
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
  gameMenu = GameMenu::create();
  if (gameMenu) addChild(gameMenu, 2);
  subscribeNotifications();
  scheduleEveryFrame([this](float dt) { startTaskWhenQuiet(dt); });
}

void GameMapLayer::subscribeNotifications() {
  engine::NotificationCenter& center = engine::NotificationCenter::shared();
  center.addObserver(this, AbstractMiniGame::kGameCanceled, [this](engine::Object* sender) { onGameCanceled(sender); });
  center.addObserver(this, AbstractMiniGame::kGameCompletedWithRightAnswer,
                     [this](engine::Object* sender) { onGameCompletedWithRightAnswer(sender); });
  center.addObserver(this, AbstractMiniGame::kGameCompletedWithMistake,
                     [this](engine::Object* sender) { onGameCompletedWithWrongAnswer(sender); });
  center.addObserver(this, Utils::kRightAnswerPraised, [this](engine::Object*) { nextTaskWaitsForPraise = true; });
  center.addObserver(this, Utils::kWrongAnswerEncouraged, [this](engine::Object*) {
    if (currentGame && !gameIsFlyingOut) currentMissed = true;
  });
}

void GameMapLayer::unsubscribeNotifications() { engine::NotificationCenter::shared().removeAllObservations(this); }

void GameMapLayer::onGameCanceled(engine::Object*) { closeGameAndStartNew(); }
void GameMapLayer::onGameCompletedWithRightAnswer(engine::Object* sender) {
  if (sender && sender == currentGame && !gameIsFlyingOut) {
    recordAnswer();
    burstPraise();
  }
  closeGameAndStartNew();
}
void GameMapLayer::onGameCompletedWithWrongAnswer(engine::Object*) {}

void GameMapLayer::closeGameAndStartNew() {
  if (!currentGame || gameIsFlyingOut) return;
  slideCurrentGameOut(&GameMapLayer::onGameClosed_RemoveGameAndStartNew);
}

void GameMapLayer::closeGame() { slideCurrentGameOut(&GameMapLayer::onGameClosed_RemoveGame); }

void GameMapLayer::slideCurrentGameOut(void (GameMapLayer::*whenGone)()) {
  // A game that already flies out is not sent twice.
  if (!currentGame || gameIsFlyingOut) return;
  gameIsFlyingOut = true;
  taskIsWaiting = false;
  currentGame->refuseAnswers();
  const float H = visibleSize.height;
  currentGame->runAction(engine::Sequence::create(
      {engine::EaseExponentialIn::create(engine::MoveBy::create(0.25f, {0, H})),
       engine::CallBack::create([this, whenGone] { (this->*whenGone)(); })}));
}

void GameMapLayer::onGameClosed_RemoveGame() {
  if (!currentGame) return;
  // The game's own action is calling us: keep it alive until the frame is over.
  AbstractMiniGame* closed = currentGame;
  closed->retain();
  closed->autorelease();
  removeChild(closed, true);
  currentGame = nullptr;
  gameIsFlyingOut = false;
}

void GameMapLayer::onGameClosed_RemoveGameAndStartNew() {
  onGameClosed_RemoveGame();
  // Between two tasks the day's time may have run out: then the game rests instead.
  if (RestingLayer::showIfTimeIsUp(this)) return;
  setGame(GameList::createGame(GameList::chooseType(currentKind)));
}

void GameMapLayer::recordAnswer() {
  PlayRecord::taskAnswered(currentKind, !currentMissed);
  GrowingNumbers::taskAnswered(currentKind, !currentMissed);
}

void GameMapLayer::setGame(AbstractMiniGame* game) {
  if (currentGame) closeGame();
  currentGame = game;
  if (!game) return;
  currentKind = GameList::typeOf(game);
  currentMissed = false;
  // Nothing of a game that is still dropping in is judged.
  game->refuseAnswers();
  if (gameMenu) game->setCoveredByHost({gameMenu->tabWorldBox()});
  addChild(game, 1);
  const float H = visibleSize.height;
  game->setPosition(position() + engine::Vec2(0, H));
  game->runAction(engine::Sequence::create(
      {engine::EaseElasticInOut::create(engine::MoveBy::create(1.0f, {0, -H}), 0.3f),
       engine::CallBack::create([this, game] { onGameLanded(game); })}));
}

void GameMapLayer::onGameLanded(AbstractMiniGame* game) {
  if (game != currentGame || gameIsFlyingOut || isLeaving()) return;
  taskIsWaiting = true;
  waitedForQuiet = 0;
  startTaskWhenQuiet(0);
}

void GameMapLayer::startTaskWhenQuiet(float dt) {
  if (!taskIsWaiting || !currentGame) return;
  waitedForQuiet += dt;
  // The praise of the last answer is heard whole (anything else that plays, such as the
  // task of a game that was cancelled, is cut); a sound that never reports its end cannot hold
  // the task back for ever.
  if (nextTaskWaitsForPraise && engine::Audio::channel().isPlaying() && waitedForQuiet < kLongestPraiseWait) return;
  taskIsWaiting = false;
  nextTaskWaitsForPraise = false;
  currentGame->acceptAnswers();
  currentGame->playTaskSound();
}

void GameMapLayer::burstPraise() {
  const float H = visibleSize.height;
  PraiseBurst* burst = PraiseBurst::create(0.34f * H, 0.1f * H, 0.42f * H);
  if (!burst) return;
  // Over the middle of the task the child has just solved, above it as it leaves and above
  // the next game as that drops in; it is gone before the next one lands.
  burst->setPosition(convertToLocal(currentGame->praiseWorldPosition()));
  addChild(burst, kPraiseZ);
}

void GameMapLayer::backKeyPressed() {
  unsubscribeNotifications();
  goHome();
}
