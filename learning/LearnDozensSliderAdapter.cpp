/*
 * Builds the slides of tens on request and voices them. fill picks a builder by index: the first
 * three lay out groups with labels and put tap zones over them, the rest place boxes that carry
 * their own handlers. Each builder also adds the bar and the total, whose label the slider
 * callbacks pulse through mainNumberLabel. soundId holds only the narration, so that a slide
 * change or a tap can cut it. Handlers capture this adapter, so it must outlive them.
 */
#include "learning/LearnDozensSliderAdapter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/DozenNode.h"
#include "core/BoxSprite.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "learning/CountingSlidePieces.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"
#include "learning/SliderSelectionChangedEventArgs.h"

namespace {

const char* const kTen = "10";
const int kTenValue = 10;
const float kTotalNumberScale = 0.6f;
const float kTotalNumberY = 0.1f;
const float kTenLabelScale = 0.5f;
const float kUpperRowY = 0.88f, kLowerRowY = 0.6f;
// The zone's bottom and height add up to 1, so it ends at the top edge. It takes in the labels at
// 0.5 of the height and leaves out the total at 0.1.
const float kZoneBottom = 0.4f, kZoneHeight = 0.6f;

// The file's number is the slide's count of tens with a 0 appended: slide 0 gives
// study/for_10.mp3, slide 9 gives study/for_100.mp3.
std::string narration(int slide) { return "study/for_" + vela::to_string(slide + 1) + "0.mp3"; }

}  // namespace

// The size and the kind of thing are read once here and not again in fill, so slides built later
// match the earlier ones.
LearnDozensSliderAdapter::LearnDozensSliderAdapter()
    : visibleSize(engine::Director::shared().visibleSize()), element(Utils::getRandomElement()) {
  notifySelectionChanged = true;
  notifySelectionChanging = true;
  notifyLoaded = true;
}

void LearnDozensSliderAdapter::fill(LayerWithOnClickHandler* layer, int index) {
  if (!layer) return;
  // Cleared first, so that an index without a slide, or a label that could not be made, leaves
  // nothing to pulse instead of an earlier slide's label.
  mainNumberLabel = nullptr;
  switch (index) {
    case 0: createTen(layer); break;
    case 1: createTwenty(layer); break;
    case 2: createThirty(layer); break;
    case 3: createFourty(layer); break;
    case 4: createFifty(layer); break;
    case 5: createSixty(layer); break;
    case 6: createSeventy(layer); break;
    case 7: createEighty(layer); break;
    case 8: createNinety(layer); break;
    case 9: createHundred(layer); break;
    default: break;
  }
}

void LearnDozensSliderAdapter::loaded(SliderEventArgs*) {
  pulseMainNumber();
  soundId = Utils::playSound(narration(0));
}

void LearnDozensSliderAdapter::selectionChanged(SliderSelectionChangedEventArgs* args) {
  pulseMainNumber();
  if (args->position >= 0 && args->position < kSlideCount) soundId = Utils::playSound(narration(args->position));
}

void LearnDozensSliderAdapter::selectionChanging(SliderSelectionChangingEventArgs*) { Utils::stopSound(soundId); }

void LearnDozensSliderAdapter::pulseMainNumber() {
  if (mainNumberLabel) Utils::playAction(mainNumberLabel.get(), getAnimation());
}

engine::Action* LearnDozensSliderAdapter::getAnimation() { return CountingSlidePieces::pulse(); }

// --- Slides

// Ten is laid out as every other slide: its group on the shelf, its "10" below it, the total.
void LearnDozensSliderAdapter::createTen(LayerWithOnClickHandler* layer) {
  std::vector<TenColumn> columns = createGroupsOfTen(layer, {0.5f}, 0.82f, 0.35f, 0.5f);
  createTotal(layer);
  createTotalNumber(layer, kTen);
  addTapZones(layer, columns);
}

void LearnDozensSliderAdapter::createTwenty(LayerWithOnClickHandler* layer) {
  std::vector<TenColumn> columns = createGroupsOfTen(layer, {0.25f, 0.75f}, 0.82f, 0.35f, 0.5f);
  createTotal(layer);
  createTotalNumber(layer, "20");
  addTapZones(layer, columns);
}

void LearnDozensSliderAdapter::createThirty(LayerWithOnClickHandler* layer) {
  std::vector<TenColumn> columns = createGroupsOfTen(layer, {0.2f, 0.5f, 0.8f}, 0.8f, 0.25f, 0.5f);
  createTotal(layer);
  createTotalNumber(layer, "30");
  addTapZones(layer, columns);
}

// The two counts must add up to a tenth of the total, here 2 + 2 for 40; createBoxSlide takes them
// as given. An odd number puts its extra box in the upper row, as in 3 + 2 for 50.
void LearnDozensSliderAdapter::createFourty(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 2, 2, 40); }

void LearnDozensSliderAdapter::createFifty(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 3, 2, 50); }

void LearnDozensSliderAdapter::createSixty(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 3, 3, 60); }

void LearnDozensSliderAdapter::createSeventy(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 4, 3, 70); }

void LearnDozensSliderAdapter::createEighty(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 4, 4, 80); }

void LearnDozensSliderAdapter::createNinety(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 5, 4, 90); }

void LearnDozensSliderAdapter::createHundred(LayerWithOnClickHandler* layer) { createBoxSlide(layer, 5, 5, 100); }

// --- Pieces

void LearnDozensSliderAdapter::createBoxSlide(LayerWithOnClickHandler* layer, int upperCount, int lowerCount,
                                              int total) {
  addBoxes(layer, upperCount, lowerCount);
  createTotal(layer);
  createTotalNumber(layer, std::to_string(total));
}

std::vector<LearnDozensSliderAdapter::TenColumn> LearnDozensSliderAdapter::createGroupsOfTen(
    LayerWithOnClickHandler* layer, std::initializer_list<float> xs, float groupY, float widthShare, float labelY) {
  const float w = visibleSize.width, h = visibleSize.height;
  std::vector<TenColumn> columns;
  for (float x : xs) {
    engine::Label* label = CountingSlidePieces::createNumberLabel(kTen, kTenLabelScale, engine::Vec2(x * w, labelY * h));
    engine::Node* group = createGroup(widthShare * w);
    if (group) {
      // The in-game menu's tab covers the top-left corner, where it would hide a thing
      // of the first group: the groups stay below its edge, and on a wide screen also
      // shrink to keep clear of their labels.
      const float ceiling = CountingSlidePieces::kFreeTop * h;
      const float floor = label ? label->boundingBox().maxY() : labelY * h;
      const float height = group->boundingBox().size.height;
      // Scales down in proportion to the room: with 200 units free and a group 250 high, its scale
      // is multiplied by 0.8. Without the second condition, a floor at or above the ceiling would
      // give a zero or negative scale.
      if (height > ceiling - floor && ceiling > floor) group->setScale(group->scale() * (ceiling - floor) / height);
      // Measured again because the scale may just have changed. With a ceiling of 900 and a half
      // height of 100, the centre goes no higher than 800, whatever groupY asks for.
      const float halfHeight = 0.5f * group->boundingBox().size.height;
      group->setPosition(engine::Vec2(x * w, std::min(groupY * h, ceiling - halfHeight)));
      layer->addChild(group);
    }
    columns.push_back({group, label});
  }
  // Every label draws above every group.
  for (const TenColumn& column : columns) {
    if (column.label) layer->addChild(column.label);
  }
  return columns;
}

void LearnDozensSliderAdapter::addTapZones(LayerWithOnClickHandler* layer, const std::vector<TenColumn>& columns) {
  for (const TenColumn& column : columns) {
    // The handler uses both nodes without a check, so a column lacking either gets no zone.
    if (!column.group || !column.label) continue;
    engine::Node* area = engine::Node::create();
    if (!area) continue;
    OnClickHandler* handler = createHandlerForArea(kTenValue, area, column.group, column.label);
    layer->addChild(area);
    layer->setOnClickHandler(area, handler);
  }
}

engine::Node* LearnDozensSliderAdapter::createGroup(float width) {
  DozenNode* group = DozenNode::create(element);
  if (!group) return nullptr;
  group->setAnchor(engine::Vec2(0.5f, 0.5f));
  const float ownWidth = group->contentSize().width;
  // One factor for both directions keeps the proportions: content 400 wide asked to be 200 gets
  // 0.5. Content without width keeps its own scale, which avoids dividing by zero.
  if (ownWidth > 0) group->setScale(width / ownWidth);
  return group;
}

void LearnDozensSliderAdapter::createTotal(LayerWithOnClickHandler* layer) {
  if (engine::Sprite* bar = CountingSlidePieces::createTotalBar(visibleSize)) layer->addChild(bar);
}

void LearnDozensSliderAdapter::createTotalNumber(LayerWithOnClickHandler* layer, const std::string& text) {
  engine::Label* label = CountingSlidePieces::createNumberLabel(
      text, kTotalNumberScale, engine::Vec2(0.5f * visibleSize.width, kTotalNumberY * visibleSize.height));
  if (!label) return;
  layer->addChild(label);
  layer->setOnClickHandler(label, createHandlerForNumber(std::atoi(text.c_str())));
  mainNumberLabel = label;
}

void LearnDozensSliderAdapter::addBoxes(LayerWithOnClickHandler* layer, int upperCount, int lowerCount) {
  const float w = visibleSize.width, h = visibleSize.height;
  const float shift = CountingSlidePieces::boxRowShift(visibleSize, upperCount);
  for (auto [count, y] : {std::pair<int, float>(upperCount, kUpperRowY), std::pair<int, float>(lowerCount, kLowerRowY)}) {
    // Each box sits at the middle of its slot, hence the added 0.5: two boxes land at 0.3 and 0.7
    // of the width, plus the shift. A count of 0 never reaches the division.
    for (int c = 0; c < count; ++c) addBoxeAtPosition(layer, 0.1f * w + shift + 0.8f * w * (c + 0.5f) / count, y * h);
  }
}

void LearnDozensSliderAdapter::addBoxeAtPosition(LayerWithOnClickHandler* layer, float x, float y) {
  BoxSprite* box = BoxSprite::createWithElement(element);
  if (!box) return;
  box->setPosition(CountingSlidePieces::wholeUnits(x, y));
  layer->addChild(box);
  layer->setOnClickHandler(box, createHandlerForNumber(kTenValue));
}

// --- Handlers

OnClickHandler* LearnDozensSliderAdapter::createHandlerForNumber(int number) {
  return OnClickHandler::create([this, number](engine::Node* tapped) {
    // Comes before the pulse check, so a tap on a node that still pulses cuts the narration
    // without speaking again.
    Utils::stopSound(soundId);
    if (tapped->runningActionCount() > 0) return;  // still pulsing from the last tap
    Utils::playSound(CountingSlidePieces::numberSound(number));
    Utils::playAction(tapped, getAnimation());
  });
}

OnClickHandler* LearnDozensSliderAdapter::createHandlerForArea(int number, engine::Node* area, engine::Node* group,
                                                               engine::Node* label) {
  // Reads the group's scaled box and position, so createGroupsOfTen must have placed it already.
  // Anchored at its bottom centre, the area is centred on the group and reaches upwards from the
  // zone's bottom.
  area->setContentSize(engine::Size(group->boundingBox().size.width, kZoneHeight * visibleSize.height));
  area->setAnchor(engine::Vec2(0.5f, 0));
  area->setPosition(engine::Vec2(group->position().x, kZoneBottom * visibleSize.height));
  // The group and its label are children of the same slide and go with it, after the
  // slider has dropped this handler.
  return OnClickHandler::create([this, number, group, label](engine::Node*) {
    Utils::stopSound(soundId);
    // Only the group is asked, since a tap starts the pulse of both nodes together.
    if (group->runningActionCount() > 0) return;
    Utils::playSound(CountingSlidePieces::numberSound(number));
    Utils::playAction(group, getAnimation());
    Utils::playAction(label, getAnimation());
  });
}
