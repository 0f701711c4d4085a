#pragma once
// The move-the-items task: two equal containers (shelves, aquariums or apple trees), each
// with a number above it, and 2 to 10 loose items below. The child drags the items into
// the containers so that each holds as many as its number says; OK flickers once no item
// is loose and then judges the two counts.

#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/RefVector.h"
#include "games/AbstractMiniGame.h"
#include "games/ItemsSpriteZone.h"
#include "games/MoveItemsSprite.h"

class MoveItems : public AbstractMiniGame {
 public:
  // The three scenes: what the containers are and which items go into them.
  enum class Scene { AppleTrees = 0, Shelves = 1, Aquariums = 2 };
  static constexpr int kSceneCount = 3;
  static constexpr int kMostInOneZone = 6;
  static constexpr int kMostItems = 10;
  static constexpr int kPickUpActionTag = 77;  // the short move under the finger

  static MoveItems* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;
  // Adds at the z-order of childZOrder, so the items lie above the containers.
  void addChildToLayer(engine::Node* node, engine::Vec2 position, engine::Size size) override;
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;

  // Two counts, each 1 to 6 and together at most 10, every such pair equally likely.
  static std::pair<int, int> chooseCounts();
  // Lays out a task of the scene with these counts, replacing any task before.
  void startNewGame(Scene newScene, int countOne, int countTwo);
  engine::Label* createLabelBMFont(const std::string& text);
  // Selects the item under position (the one made last, where items overlap) or none.
  MoveItemsSprite* setSelectMoveItemsSprite(engine::Vec2 position);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  ItemsSpriteZone* getZoneOne() const { return zoneOne; }
  ItemsSpriteZone* getZoneTwo() const { return zoneTwo; }
  int getCountForZoneOne() const { return countForZoneOne; }
  int getCountForZoneTwo() const { return countForZoneTwo; }
  const engine::RefVector<MoveItemsSprite>& getItemSprites() const { return itemSprites; }

 private:
  // Lists the dragged item in the container under the finger's point, clamped into the
  // game, and then lets it go.
  void dropSelectedItem(const engine::Touch& touch);
  // Slides an item let go under a button out from under it.
  void keepClearOfTheButtons(MoveItemsSprite* item);
  void updateFlickering();
  std::string itemPicture(Scene scene);

  ItemsSpriteZone* zoneOne = nullptr;  // child: the left container
  ItemsSpriteZone* zoneTwo = nullptr;  // child: the right container
  engine::Label* labelOne = nullptr;   // child: the left number
  engine::Label* labelTwo = nullptr;   // child: the right number
  int countForZoneOne = 0;
  int countForZoneTwo = 0;
  int itemsCount = 0;
  Scene scene = Scene::Shelves;                // the task's scene: its containers, items and words
  std::vector<std::string> itemPictures;       // the one kind of item of this task
  engine::RefVector<MoveItemsSprite> itemSprites;  // in creation order; also children
  int childZOrder = 0;
  MoveItemsSprite* selectedItem = nullptr;     // the item the current touch drags
};
