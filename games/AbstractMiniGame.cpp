/*
 * Builds the shared frame of a small game and decides when the child's touches may reach it.
 * init() lays out the frame, lets the subclass add its content and connects touches last. One
 * flag, answersAccepted, ties the rest together: the gate node, both button callbacks and the
 * wrong-answer shake look at it, and the game's own end notification clears it. Positions inside
 * the frame are in the layer's unscaled coordinates, while those exchanged with the host are in
 * world coordinates. Acceptance can be switched only after init(), which creates the speaker's
 * menu.
 */
#include "games/AbstractMiniGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/LocalizationManager.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"

namespace {

// Above everything a game adds: while answers are refused it takes every touch.
const int kAnswerGateZ = 1000;
const char* const kCaptionFont = "font/caption/font.fnt";
// Share of the width a caption may take about the centre: on a 4:3 screen, what the in-game
// menu's tab and the speaker button leave free.
const float kCaptionRoom = 0.72f;

// A missing picture has no size; leave its scale alone rather than make it infinite.
float ratio(float wanted, float actual) { return actual > 0 ? wanted / actual : 1.0f; }

}  // namespace

// The observers registered in prepaireLayerForGame capture this, so they must go before the object
// does; one left behind would call into a destroyed game.
AbstractMiniGame::~AbstractMiniGame() {
  // Its pictures are dropped once it has left, by the engine's cache rule, while the
  // next game keeps those it shares with this one.
  engine::NotificationCenter::shared().removeAllObservations(this);
}

std::vector<std::string> AbstractMiniGame::framePictures() {
  return {"games/substrate.png",   "games/btn_ok_background.png", "games/btn_ok_icon.png",
          "games/btn_ok_icon_selected.png", "games/btn_task_sound.png", "games/btn_task_sound_selected.png"};
}

// The order matters. visibleSize feeds the layout, the layout creates the label that
// showTaskDescription writes to, and it sets the layerSize by which initGame places content. The
// caption key is asked for before initGame, so it can't depend on what initGame chooses.
bool AbstractMiniGame::init() {
  if (!Layer::init()) return false;
  visibleSize = engine::Director::shared().visibleSize();
  prepaireLayerForGame();
  showTaskDescription();
  initGame();
  listenToTouches();
  return true;
}

void AbstractMiniGame::listenToTouches() {
  engine::TouchListener listener;
  listener.onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
  listener.onMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
  listener.onEnded = [this](const engine::Touch& touch) { onTouchEnded(touch); };
  listener.onCancelled = [this](const engine::Touch& touch) { onTouchCancelled(touch); };
  listener.swallowsTouches = true;
  setTouchListener(listener);
}

bool AbstractMiniGame::onTouchBegan(const engine::Touch&) { return false; }
void AbstractMiniGame::onTouchMoved(const engine::Touch&) {}
void AbstractMiniGame::onTouchEnded(const engine::Touch&) {}
void AbstractMiniGame::onTouchCancelled(const engine::Touch&) {}

void AbstractMiniGame::prepaireLayerForGame() {
  const float W = visibleSize.width, H = visibleSize.height;
  // Taken while the layer is still unscaled. Read after setScale below, it would be the shrunken
  // size, and children placed by it would be shrunk a second time by the layer's own scale.
  layerSize = getLayerSize();

  const engine::Size content = contentSize();
  setScale(std::min(ratio(0.85f * W, content.width), ratio(0.95f * H, content.height)));

  engine::Sprite* substrate = engine::Sprite::create("games/substrate.png");
  substrate->setPosition({0.5f * W, 0.5f * H});
  substrate->setScaleX(ratio(W, substrate->contentSize().width));
  substrate->setScaleY(ratio(H, substrate->contentSize().height));

  taskLabel = engine::Label::create(kCaptionFont, "", engine::TextAlignment::Left);
  taskLabel->setAnchor({0.5f, 0.5f});
  taskLabel->setPosition({0.5f * W, 0.925f * H});

  engine::Sprite* pad = engine::Sprite::create("games/btn_ok_background.png");
  okPad = pad;
  pad->setAnchor({1, 0});
  pad->setPosition({W - 6.5f, 6});
  pad->setScale(std::min(ratio(0.1657f * W, pad->contentSize().width),
                         ratio(0.2431f * H, pad->contentSize().height)));

  buttonOK = engine::ImageButton::create("games/btn_ok_icon.png", "games/btn_ok_icon_selected.png",
                                         [this](engine::ImageButton* sender) {
                                           // The gate rules on a touch only as it begins, so a
                                           // press started before a refusal could still end in a
                                           // click; the flag is looked at again for that case.
                                           if (answersAccepted) onAcceptButtonClick(sender);
                                         });
  const engine::Size padSize = pad->boundingBox().size;
  buttonOK->setPosition({W - 0.38f * padSize.width - 6.5f, 0.38f * padSize.height + 6});
  buttonOK->setScale(std::min(ratio(0.09942f * W, buttonOK->contentSize().width),
                              ratio(0.14586f * H, buttonOK->contentSize().height)));

  engine::Menu* menu = engine::Menu::create({buttonOK});
  menu->setPosition({0, 0});
  menu->setScaleX(ratio(W, menu->contentSize().width));
  menu->setScaleY(ratio(H, menu->contentSize().height));

  addChild(substrate, 0);
  addChild(taskLabel, 0);
  addChild(pad, 1);
  addChild(menu, 5);

  // Taken after fitting, since the pulse returns to this scale: a button fitted at 0.6 swells to
  // 0.69 and back.
  buttonOKScale = buttonOK->scale();
  buttonOKScaleUp = buttonOKScale * 1.15f;

  addTaskSoundButton();
  addAnswerGate();

  engine::NotificationCenter& center = engine::NotificationCenter::shared();
  center.addObserver(this, LocalizationManager::kLanguageChangedNotification, [this](engine::Object*) { updateTaskDiscription(); });
  // Once the game has reported its end, nothing more of it is judged or spoken.
  center.addObserver(this, kGameCompletedWithRightAnswer, [this](engine::Object*) { refuseAnswers(); }, this);
  center.addObserver(this, kGameCanceled, [this](engine::Object*) { refuseAnswers(); }, this);
  center.addObserver(this, Utils::kWrongAnswerEncouraged, [this](engine::Object*) {
    if (answersAccepted && isRunning()) showWrongAnswer();
  });
}

void AbstractMiniGame::addTaskSoundButton() {
  const float W = visibleSize.width, H = visibleSize.height;
  buttonTaskSound = engine::ImageButton::create("games/btn_task_sound.png", "games/btn_task_sound_selected.png",
                                                [this](engine::ImageButton*) {
                                                  if (answersAccepted) playTaskSound();
                                                });
  // In the top-right corner, level with the caption and clear of the in-game menu's tab.
  buttonTaskSound->setScale(std::min(ratio(0.095f * W, buttonTaskSound->contentSize().width),
                                     ratio(0.145f * H, buttonTaskSound->contentSize().height)));
  buttonTaskSound->setPosition({W - 0.07f * W, 0.905f * H});
  engine::Menu* menu = engine::Menu::create({buttonTaskSound});
  menu->setPosition({0, 0});
  taskSoundMenu = menu;
  taskSoundMenu->setVisible(answersAccepted);
  addChild(menu, 5);
}

// The listener tests no position: while answers are refused it claims a touch wherever it falls
// and swallows it, so nothing below hears it. Once they are accepted it declines, and the touch
// goes on to the buttons and the game.
void AbstractMiniGame::addAnswerGate() {
  engine::Node* gate = engine::Node::create();
  engine::TouchListener listener;
  listener.onBegan = [this](const engine::Touch&) { return !answersAccepted; };
  listener.swallowsTouches = true;
  gate->setTouchListener(listener);
  addChild(gate, kAnswerGateZ);
}

void AbstractMiniGame::acceptAnswers() {
  answersAccepted = true;
  taskSoundMenu->setVisible(true);
}

void AbstractMiniGame::refuseAnswers() {
  answersAccepted = false;
  taskSoundMenu->setVisible(false);
}

void AbstractMiniGame::setCoveredByHost(std::vector<engine::Rect> worldBoxes) { coveredByHost = std::move(worldBoxes); }

// Boxes are taken in world coordinates and turned back into the layer's. With the layer's origin
// at world zero and a scale of 0.5, a world box from (100, 100) to (200, 150) comes out at (200,
// 200), 200 wide and 100 high. The speaker's area is included even while it is hidden.
std::vector<engine::Rect> AbstractMiniGame::areasAboveTheTask() const {
  auto inGame = [this](engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 p = convertToLocal(a), q = convertToLocal(b);
    return engine::Rect(std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y));
  };
  std::vector<engine::Rect> areas;
  for (const engine::Node* node : {static_cast<const engine::Node*>(okPad), static_cast<const engine::Node*>(buttonOK),
                                   static_cast<const engine::Node*>(buttonTaskSound)}) {
    if (!node) continue;
    const engine::Size size = node->contentSize();
    areas.push_back(inGame(node->convertToWorld({0, 0}), node->convertToWorld({size.width, size.height})));
  }
  // Kept as world boxes and converted on each call, so they stay right after the host has moved or
  // scaled the game.
  for (const engine::Rect& box : coveredByHost) areas.push_back(inGame(box.origin, {box.maxX(), box.maxY()}));
  return areas;
}

engine::Vec2 AbstractMiniGame::acceptButtonWorldPosition() const {
  return buttonOK->convertToWorld({0.5f * buttonOK->contentSize().width, 0.5f * buttonOK->contentSize().height});
}

engine::Vec2 AbstractMiniGame::praiseWorldPosition() const {
  return convertToWorld({0.5f * contentSize().width, 0.5f * contentSize().height});
}

engine::Vec2 AbstractMiniGame::praisePositionOf(const engine::Node* answer) const {
  // The class is named to bypass the override: a subclass whose praiseWorldPosition() calls this
  // method, as CalculateThings does, would otherwise recurse without end when there is no answer.
  if (!answer) return AbstractMiniGame::praiseWorldPosition();
  return answer->convertToWorld({0.5f * answer->contentSize().width, 0.5f * answer->contentSize().height});
}

// At a visible width of 1000 the offsets run 12, -12, 12, 0 over 0.3 seconds. Wrong answers that
// come meanwhile are ignored; the sequence's last step lets the next one shake.
void AbstractMiniGame::showWrongAnswer() {
  if (shaking) return;
  shaking = true;
  // Relative moves that add up to nothing, so the game ends where it was.
  const float a = 0.012f * visibleSize.width;
  engine::Action* shake = engine::Sequence::create(
      {engine::MoveBy::create(0.05f, {a, 0}), engine::MoveBy::create(0.1f, {-2 * a, 0}),
       engine::MoveBy::create(0.1f, {2 * a, 0}), engine::MoveBy::create(0.05f, {-a, 0}),
       engine::CallBack::create([this] { shaking = false; })});
  shake->setTag(kWrongAnswerShakeTag);
  runAction(shake);
}

// Runs at init and again when the language changes, so the scale is worked out afresh: on a screen
// 1000 wide a caption of 900 has 720 to fill and is drawn at 0.8, while a shorter one goes back to
// 1. A null key leaves the label empty.
void AbstractMiniGame::showTaskDescription() {
  const char* key = getDescriptionResource();
  if (!key) return;
  taskLabel->setText(LocalizationManager::getInstanse()->getStringForKey(key));
  // Between the in-game menu's tab and the speaker: a caption wider than that room (on a 4:3
  // screen) is drawn smaller rather than under the buttons.
  const float width = taskLabel->contentSize().width;
  const float room = kCaptionRoom * visibleSize.width;
  taskLabel->setScale(width > room ? room / width : 1.0f);
}

void AbstractMiniGame::updateTaskDiscription() { showTaskDescription(); }

// boundingBox() is in the parent's coordinates, so the touch is brought there first; without a
// parent its location is used as it stands.
bool AbstractMiniGame::isInsideGame(const engine::Touch& touch) const {
  const engine::Vec2 where = parent() ? parent()->convertToLocal(touch.location) : touch.location;
  return boundingBox().contains(where);
}

// Includes the layer's current scale, so after the layout it need not match the layerSize field,
// which is the one to place content by.
engine::Size AbstractMiniGame::getLayerSize() const { return boundingBox().size; }

void AbstractMiniGame::prepaireSizeForLayer(engine::Node* node, engine::Size size) {
  const engine::Size content = node->contentSize();
  node->setScale(std::min(ratio(size.width, content.width), ratio(size.height, content.height)));
}

void AbstractMiniGame::addChildToLayer(engine::Node* node, engine::Vec2 position, engine::Size size) {
  node->setPosition(position);
  prepaireSizeForLayer(node, size);
  addChild(node);
}

// Games may call this on each tap: a pulse takes half a second a round and does not end by itself,
// and the check below keeps a second one from being stacked on it.
void AbstractMiniGame::buttonOK_startFlickering() {
  engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.25f, buttonOKScaleUp), engine::ScaleTo::create(0.25f, buttonOKScale)}));
  pulse->setTag(kFlickeringActionTag);
  // A running pulse, or a press animation, is left to finish.
  if (buttonOK->runningActionCount() > 0) return;
  buttonOK->runAction(pulse);
}

void AbstractMiniGame::buttonOK_stopFlickering() {
  if (buttonOK->runningActionCount() == 0) return;
  buttonOK->stopActionsWithTag(kFlickeringActionTag);
  // The pulse can be cut at any size up to the larger scale; this puts the button back at its
  // resting one.
  buttonOK->runAction(engine::ScaleTo::create(0, buttonOKScale));
}
