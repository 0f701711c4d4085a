#include "games/MoveItems.h"

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/Random.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Texture.h"
#include "games/DragState.h"
#include "games/KeepClear.h"
#include "games/TaskDraw.h"

namespace {

const char* const kContainers[] = {"games/moveItems/apple_tree.png", "games/moveItems/polka.png",
                                   "games/moveItems/aquarium_2.png"};
const char* const kTaskSounds[] = {"games/peremesti_predmeti_yabloki.mp3", "games/peremesti_predmeti.mp3",
                                   "games/peremesti_predmeti_ribki.mp3"};
const char* const kCaptions[] = {"MOVE_ITEMS_APPLE_TREES", "MOVE_ITEMS", "MOVE_ITEMS_AQUARIUMS"};
// The box an item is fitted into, as shares of the game: large enough for a small hand.
const float kItemWidth = 0.13f, kItemHeight = 0.125f;
const float kUpperRowY = 0.225f, kLowerRowY = 0.09f;
// How long an item let go under a button takes to slide out from under it.
const float kSlideClearSeconds = 0.15f;

std::vector<std::string> picturesOfScene(MoveItems::Scene scene) {
  switch (scene) {
    case MoveItems::Scene::AppleTrees:
      return {"games/moveItems/apple.png"};
    case MoveItems::Scene::Shelves:
      return {"games/moveItems/cake_1.png", "games/moveItems/cake_2.png", "games/moveItems/cake_3.png",
              "games/moveItems/cake_4.png", "games/moveItems/cake_5.png"};
    case MoveItems::Scene::Aquariums:
      return {"games/moveItems/fish_1.png", "games/moveItems/fish_2.png", "games/moveItems/fish_3.png",
              "games/moveItems/fish_4.png", "games/moveItems/fish_5.png", "games/moveItems/fish_6.png",
              "games/moveItems/fish_7.png", "games/moveItems/fish_8.png", "games/moveItems/fish_9.png",
              "games/moveItems/fish_10.png"};
  }
  return {};
}

}  // namespace

MoveItems* MoveItems::create() { return engine::makeAutoreleased<MoveItems>(); }

// Each scene names its own place: apples on trees, cakes on shelves, fish in tanks.
void MoveItems::playTaskSound() { Utils::playSound(kTaskSounds[static_cast<int>(scene)]); }

const char* MoveItems::getDescriptionResource() { return kCaptions[static_cast<int>(scene)]; }

void MoveItems::onCancelButtonClick(engine::Object*) {}

void MoveItems::addChildToLayer(engine::Node* node, engine::Vec2 position, engine::Size size) {
  node->setPosition(position);
  prepaireSizeForLayer(node, size);
  addChild(node, childZOrder);
}

std::pair<int, int> MoveItems::chooseCounts() { return TaskDraw::moveCounts(GrowingNumbers::range(GameKinds::kMoveItems)); }

void MoveItems::initGame() {
  childZOrder = 0;
  const Scene drawn = static_cast<Scene>(Random::below(kSceneCount));
  const std::pair<int, int> counts = chooseCounts();
  startNewGame(drawn, counts.first, counts.second);
}

void MoveItems::startNewGame(Scene newScene, int countOne, int countTwo) {
  // Only a restarted task has anything to take away; a new game has nothing yet.
  for (MoveItemsSprite* item : itemSprites) item->removeFromParent();
  itemSprites.clear();
  for (engine::Node* node : {static_cast<engine::Node*>(zoneOne), static_cast<engine::Node*>(zoneTwo),
                             static_cast<engine::Node*>(labelOne), static_cast<engine::Node*>(labelTwo)})
    if (node) node->removeFromParent();
  selectedItem = nullptr;

  const float W = visibleSize.width, H = visibleSize.height;
  scene = newScene;
  showTaskDescription();  // the caption names this scene's place
  countForZoneOne = countOne;
  countForZoneTwo = countTwo;
  itemsCount = countOne + countTwo;
  // One kind of item a task: two kinds of fish would invite sorting by kind instead of counting.
  const std::vector<std::string> kinds = picturesOfScene(scene);
  itemPictures = kinds.size() <= 1 ? kinds : std::vector<std::string>{kinds.at(size_t(Random::below(long(kinds.size()))))};
  // Decoded side by side on the workers: each load below claims its picture when ready.
  std::vector<std::string> pictures = itemPictures;
  pictures.push_back(kContainers[static_cast<int>(scene)]);
  engine::TextureCache::shared().prefetch(pictures);
  labelOne = createLabelBMFont(vela::to_string(countOne));
  labelTwo = createLabelBMFont(vela::to_string(countTwo));

  childZOrder = 2;
  for (int i = 0; i < itemsCount; ++i) {
    MoveItemsSprite* item = MoveItemsSprite::create(itemPicture(scene));
    item->setAnchor({0.5f, 0.5f});
    // Two rows of five below the containers.
    const engine::Vec2 place((0.15f + 0.15f * float(i % 5)) * W, (i < 5 ? kUpperRowY : kLowerRowY) * H);
    item->setFirstItemCoordinate(place);
    itemSprites.pushBack(item);
    addChildToLayer(item, place, {kItemWidth * W, kItemHeight * H});
  }
  childZOrder = 0;

  const char* container = kContainers[static_cast<int>(scene)];
  zoneOne = ItemsSpriteZone::create(container);
  zoneTwo = ItemsSpriteZone::create(container);
  zoneOne->setAnchor({0.5f, 0.5f});
  zoneTwo->setAnchor({0.5f, 0.5f});
  addChildToLayer(zoneOne, {0.28f * W, 0.5f * H}, {0.4f * W, 0.4f * H});
  addChildToLayer(zoneTwo, {0.72f * W, 0.5f * H}, {0.4f * W, 0.4f * H});
  addChildToLayer(labelOne, {0.28f * W, 0.75f * H}, {0.15f * W, 0.15f * H});
  addChildToLayer(labelTwo, {0.72f * W, 0.75f * H}, {0.15f * W, 0.15f * H});
}

std::string MoveItems::itemPicture(Scene) {
  return itemPictures.empty() ? std::string() : itemPictures.front();
}

engine::Label* MoveItems::createLabelBMFont(const std::string& text) {
  engine::Label* label = engine::Label::create("font/font.fnt", text, engine::TextAlignment::Left);
  label->setAnchor({0.5f, 0.5f});
  return label;
}

MoveItemsSprite* MoveItems::setSelectMoveItemsSprite(engine::Vec2 position) {
  selectedItem = nullptr;
  for (MoveItemsSprite* item : itemSprites)
    if (item->boundingBox().contains(position)) selectedItem = item;
  return selectedItem;
}

bool MoveItems::onTouchBegan(const engine::Touch& touch) {
  // A touch that starts on the frame's margin drags nothing, not even the item before.
  selectedItem = nullptr;
  // Returning true even here claims the touch; its later events then find no selected item and do
  // nothing.
  if (!isInsideGame(touch)) return true;
  const engine::Vec2 p = convertToLocal(touch.location);
  if (MoveItemsSprite* item = setSelectMoveItemsSprite(p)) {
    engine::Action* pickUp = engine::MoveTo::create(0.2f, p);
    pickUp->setTag(kPickUpActionTag);
    item->runAction(pickUp);
  }
  return true;
}

void MoveItems::onTouchMoved(const engine::Touch& touch) {
  if (!isInsideGame(touch) || !selectedItem) return;
  const engine::Vec2 p = convertToLocal(touch.location);
  // The finger leads now; the pick-up move would pull the item back to where it went down.
  selectedItem->stopActionsWithTag(kPickUpActionTag);
  selectedItem->dragTo(keptInside(p, selectedItem->radius(), visibleSize), p);
}

void MoveItems::onTouchEnded(const engine::Touch& touch) { dropSelectedItem(touch); }

void MoveItems::onTouchCancelled(const engine::Touch& touch) { dropSelectedItem(touch); }

void MoveItems::dropSelectedItem(const engine::Touch& touch) {
  if (!selectedItem) return;
  // A finger let go beyond the game's box (or a lost touch) decides from the nearest
  // point inside it, so the lists always agree with where the items lie.
  const engine::Vec2 local = convertToLocal(touch.location);
  const engine::Vec2 p = keptInside(local, 0, contentSize());
  bool inAny = false;
  for (ItemsSpriteZone* zone : {zoneOne, zoneTwo}) {
    if (zone->boundingBox().contains(p)) {
      inAny = true;
      if (!zone->itemsInZone.contains(selectedItem)) zone->itemsInZone.pushBack(selectedItem);
      selectedItem->setInSpriteZoneOne(zone == zoneOne);
      selectedItem->setInSpriteZoneTwo(zone == zoneTwo);
    } else {
      zone->itemsInZone.erase(selectedItem);
    }
  }
  if (!inAny) {
    selectedItem->setInSpriteZoneOne(false);
    selectedItem->setInSpriteZoneTwo(false);
  }
  keepClearOfTheButtons(selectedItem);
  selectedItem = nullptr;
  updateFlickering();
}

void MoveItems::keepClearOfTheButtons(MoveItemsSprite* item) {
  // The buttons lie above the items and take the touches there: an item left under one
  // could never be picked up again, and the task could no longer be solved.
  const float r = item->radius();
  const engine::Rect box = item->boundingBox();
  const engine::Rect allowed(r, r, visibleSize.width - 2 * r, visibleSize.height - 2 * r);
  const engine::Vec2 clear = placeClearOf(areasAboveTheTask(), item->position(),
                                          {0.5f * box.size.width, 0.5f * box.size.height}, allowed);
  if (clear.x == item->position().x && clear.y == item->position().y) return;
  item->stopActionsWithTag(kPickUpActionTag);
  engine::Action* slide = engine::MoveTo::create(kSlideClearSeconds, clear);
  slide->setTag(kPickUpActionTag);
  item->runAction(slide);
}

void MoveItems::updateFlickering() {
  // Only being placed matters: with 3 and 4 asked, 4 and 3 placed still makes OK flicker.
  for (MoveItemsSprite* item : itemSprites) {
    if (!item->isPlaced()) {
      buttonOK_stopFlickering();
      return;
    }
  }
  buttonOK_startFlickering();
}

void MoveItems::onAcceptButtonClick(engine::Object*) {
  if (int(zoneOne->itemsInZone.size()) == countForZoneOne && int(zoneTwo->itemsInZone.size()) == countForZoneTwo) {
    Utils::playRandomCorrectPhrase();
    engine::NotificationCenter::shared().post(kGameCompletedWithRightAnswer, this);
    return;
  }
  // Every item goes home, also one still on its way somewhere, so none stays out of
  // reach; those at home already pulse.
  for (MoveItemsSprite* item : itemSprites) {
    const engine::Vec2 home = item->getFirstItemCoordinate();
    const bool atHome = item->position().x == home.x && item->position().y == home.y;
    if (item->isPlaced() || !atHome) {
      item->stopAllActions();
      item->runAction(engine::MoveTo::create(0.5f, item->getFirstItemCoordinate()));
      item->setInSpriteZoneOne(false);
      item->setInSpriteZoneTwo(false);
    } else if (item->runningActionCount() == 0) {
      engine::ScaleBy* grow = engine::ScaleBy::create(0.15f, 1.2f);
      item->runAction(engine::Repeat::create(engine::Sequence::create({grow, grow->reverse()}), 3));
    }
  }
  zoneOne->itemsInZone.clear();
  zoneTwo->itemsInZone.clear();
  Utils::playRandomWrongPhrase();
  buttonOK_stopFlickering();
}
