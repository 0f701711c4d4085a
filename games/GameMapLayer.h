#pragma once
// The screen on which the child plays one mini-game after another: a game that reports
// its end flies up and away, and a new random one drops in from above with a bounce.

#include <string>
#include <vector>

#include "core/AbstractGameLayer.h"
#include "engine/Object.h"
#include "engine/Scene.h"

class AbstractMiniGame;

class GameMenu;

class GameMapLayer : public AbstractGameLayer {
 public:
  static engine::Scene* gameSceneWithRandomGame();
  static GameMapLayer* createWithRandomGame();
  // The pictures of the host and of every game's frame, for the screen before it to have
  // decoded ahead.
  static std::vector<std::string> framePictures();
  static GameMapLayer* createWithGame(AbstractMiniGame* game);
  static AbstractMiniGame* getRandomGame();
  ~GameMapLayer() override;

  void setGame(AbstractMiniGame* game);
  void closeGame();
  void closeGameAndStartNew();
  void onGameClosed_RemoveGame();
  void onGameClosed_RemoveGameAndStartNew();

  void onGameCanceled(engine::Object* sender);
  void onGameCompletedWithRightAnswer(engine::Object* sender);
  void onGameCompletedWithWrongAnswer(engine::Object* sender);
  void subscribeNotifications();
  void unsubscribeNotifications();

  AbstractMiniGame* getCurrentGame() const { return currentGame; }

  // The longest the next task waits, after landing, for the praise before it to end.
  static constexpr float kLongestPraiseWait = 4.0f;

 protected:
  void doInit() override;
  void backKeyPressed() override;

 private:
  void slideCurrentGameOut(void (GameMapLayer::*whenGone)());
  void onGameLanded(AbstractMiniGame* game);
  // Every frame: a landed game speaks its task once the praise before it has ended.
  void startTaskWhenQuiet(float dt);
  void burstPraise();
  // Keeps the result of the task on screen in the play record and the growing levels.
  void recordAnswer();

  AbstractMiniGame* currentGame = nullptr;  // a child at z 1; null while none is on screen
  GameMenu* gameMenu = nullptr;             // a child at z 2, above the game
  bool gameIsFlyingOut = false;   // the current game has ended and is on its way up
  bool taskIsWaiting = false;     // the current game has landed and waits to speak
  float waitedForQuiet = 0;       // seconds the waiting task has waited
  bool nextTaskWaitsForPraise = false;  // a praise started since the last task: heard out
  int currentKind = -1;           // the game list's kind of the current (or last) game
  bool currentMissed = false;     // a wrong answer was given to the current game
};
