#pragma once
// The frame every mini-game shares: the substrate card, the task caption in the current
// language and the OK button, all drawn a little smaller than the screen. A game ends by
// posting one of the notifications below with itself as the object; the host listens.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ImageButton.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Layer.h"

class AbstractMiniGame : public engine::Layer {
 public:
  static constexpr const char* kGameCompletedWithRightAnswer = "game completed with right answer";
  static constexpr const char* kGameCanceled = "game canceled";
  static constexpr const char* kGameCompletedWithMistake = "game completed with mistake";  // reserved
  static constexpr int kFlickeringActionTag = 123;
  static constexpr int kWrongAnswerShakeTag = 124;

  ~AbstractMiniGame() override;
  // The pictures of the frame every game shares, for the host to decode ahead of a build.
  static std::vector<std::string> framePictures();
  // Builds the frame, the caption and then the game's own content.
  bool init() override;

  // Speaks the task; the host calls it once the game has landed.
  virtual void playTaskSound() = 0;
  // The localisation key of the caption; null for a game without one.
  virtual const char* getDescriptionResource() = 0;
  // Places node at position, fits it into size and adds it at z 0 (above the frame's
  // substrate and caption, below the OK button).
  virtual void addChildToLayer(engine::Node* node, engine::Vec2 position, engine::Size size);
  virtual void initGame() = 0;
  virtual void onAcceptButtonClick(engine::Object* sender) = 0;
  virtual void onCancelButtonClick(engine::Object* sender) = 0;

  // The game's touches. The frame listens on the game once, swallowing what it claims: a
  // game claims a touch by returning true from onTouchBegan (by default it claims none)
  // and then hears its moves and its end. Cancelled means the system took the pointer
  // away; by default that is the end of nothing, as a game that keeps no drag needs.
  virtual bool onTouchBegan(const engine::Touch& touch);
  virtual void onTouchMoved(const engine::Touch& touch);
  virtual void onTouchEnded(const engine::Touch& touch);
  virtual void onTouchCancelled(const engine::Touch& touch);

  void prepaireLayerForGame();
  void showTaskDescription();
  void updateTaskDiscription();  // the language changed
  engine::Size getLayerSize() const;
  // Uniform scale that fits node inside size (the width ratio when both are equal).
  void prepaireSizeForLayer(engine::Node* node, engine::Size size);

  // The OK pulse: games start it when an answer is ready and stop it once judged.
  void buttonOK_startFlickering();
  void buttonOK_stopFlickering();

  // Whether the child's touches reach the task. The host refuses them while the game
  // drops in and until its task is spoken, and the game refuses them itself once it has
  // reported its end, so a task is judged once and only while it is still. The speaker
  // button that says the task again is shown only while answers are accepted.
  void acceptAnswers();
  void refuseAnswers();
  bool acceptsAnswers() const { return answersAccepted; }
  // The centre of the OK button in world coordinates, where praise bursts from.
  engine::Vec2 acceptButtonWorldPosition() const;
  // What the host lays over the game and answers touches there (the in-game menu's tab),
  // in world coordinates.
  void setCoveredByHost(std::vector<engine::Rect> worldBoxes);
  // Where the praise of a right answer pops up, in world coordinates: the answer itself
  // where a game has one place for it, else the middle of the board.
  virtual engine::Vec2 praiseWorldPosition() const;

 protected:
  // The middle of a node that shows the answer (the board's middle without one).
  engine::Vec2 praisePositionOf(const engine::Node* answer) const;
  // Whether a touch lies on the game (the whole frame), wherever the host has put it.
  bool isInsideGame(const engine::Touch& touch) const;
  // Where a touch reaches a button instead of the task, in the game's coordinates: the
  // OK button on its pad, the speaker button and what the host has laid over the game.
  std::vector<engine::Rect> areasAboveTheTask() const;

  engine::Label* taskLabel = nullptr;         // child of the layer
  engine::ImageButton* buttonOK = nullptr;    // inside the frame's menu
  float buttonOKScale = 0;                    // resting scale after fitting
  float buttonOKScaleUp = 0;                  // top of the pulse
  engine::Size layerSize;                     // content size, before the layer's own scale
  engine::Size visibleSize;                   // the engine's visible size at initialisation

 private:
  void addTaskSoundButton();
  void addAnswerGate();
  void listenToTouches();
  void showWrongAnswer();  // a short shake: the answer is seen to be wrong with sound off

  engine::Node* okPad = nullptr;                   // the pad under the OK button
  std::vector<engine::Rect> coveredByHost;         // world boxes
  engine::ImageButton* buttonTaskSound = nullptr;  // says the task again; inside its own menu
  engine::Node* taskSoundMenu = nullptr;           // child of the layer; hidden while refusing
  bool answersAccepted = true;
  bool shaking = false;
};
