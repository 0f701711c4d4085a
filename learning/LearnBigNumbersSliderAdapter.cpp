#include "learning/LearnBigNumbersSliderAdapter.h"

#include <algorithm>
#include <cstdlib>

#include "core/BoxSprite.h"
#include "core/DozenNode.h"
#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "learning/CountingSlidePieces.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"
#include "learning/QuickLinkNumbersPanel.h"
#include "learning/Slider.h"
#include "learning/SliderSelectionChangedEventArgs.h"

namespace {

const int kLastSlide = LearnBigNumbersSliderAdapter::kSlideCount - 1;
const float kUpperRowY = 0.88f, kLowerRowY = 0.6f;
const float kTotalNumberScale = 0.6f;
const float kTotalNumberY = 0.17f;
const float kTotalZoneCut = 0.06f;  // the lowest part of the number that does not answer

// Boxes of the two rows from 31 to 90, by the ten the number is in: the boxes stand for
// every ten but the last, which the group beside them shows.
struct BoxRows {
  int upper, lower;
};
const BoxRows kBoxRows[] = {
    {2, 1},  // 31 ... 40
    {3, 1},  // 41 ... 50
    {3, 2},  // 51 ... 60
    {4, 2},  // 61 ... 70
    {4, 3},  // 71 ... 80
    {5, 3},  // 81 ... 90
};

// A slide that the stored progress names, other than the first (which is never stored).
bool isStoredSlide(int index) { return index > 0 && index <= kLastSlide; }

}  // namespace

LearnBigNumbersSliderAdapter::LearnBigNumbersSliderAdapter(Slider* shownOn, QuickLinkNumbersPanel* panel)
    : visibleSize(engine::Director::shared().visibleSize()),
      element(Utils::getRandomElement()),
      slider(shownOn),
      quickLinkPanel(panel) {
  notifyLoaded = true;
  notifySelectionChanged = true;
}

void LearnBigNumbersSliderAdapter::fill(LayerWithOnClickHandler* layer, int index) {
  if (!layer) return;
  if (index != 0) Settings::setBigNumbersProgress(index);
  const int number = index + kFirstNumber;
  createLayerForNumber(layer, number);
  createTotal(layer);
  createTotalNumber(layer, vela::to_string(number));
  if (!quickLinkPanel) return;
  quickLinkPanel->setActiveNumber(index == 0 ? -1 : index);
  const auto& links = quickLinkPanel->getNumberLinks();
  for (size_t link = 0; link < links.size(); ++link) {
    layer->setOnClickHandler(links.at(link), createHandlerForLink(static_cast<int>(link)));
  }
}

void LearnBigNumbersSliderAdapter::loaded(SliderEventArgs*) {
  // A stored slide speaks when the screen jumps to it. Anything else (nothing stored, or
  // a value that names no slide) leaves the first slide on show, which must speak itself.
  if (!isStoredSlide(Settings::getBigNumbersProgress())) {
    Utils::playSound(CountingSlidePieces::numberSound(kFirstNumber));
  }
}

void LearnBigNumbersSliderAdapter::selectionChanged(SliderSelectionChangedEventArgs* args) {
  Utils::playSound(CountingSlidePieces::numberSound(args->position + kFirstNumber));
}

// --- Blocks

void LearnBigNumbersSliderAdapter::createLayerForNumber(LayerWithOnClickHandler* layer, int number) {
  const float w = visibleSize.width, h = visibleSize.height;
  const int tens = number / 10, units = number % 10;
  const int lastGroup = units == 0 ? 10 : units;
  if (number >= 11 && number <= 30) {
    const int groups = tens + (units != 0 ? 1 : 0);
    for (int j = 0; j < groups; ++j) {
      const int count = j == tens ? units : 10;
      addDozenAtPosition(layer, 0.1f * w + 0.8f * w * (j + 0.5f) / groups, 0.8f * h, count, 0.25f, 0.4f, 0.5f);
    }
  } else if (number >= 31 && number <= 90) {
    const BoxRows rows = kBoxRows[(number - 31) / 10];
    addBoxes(layer, rows.upper, rows.lower, lastGroup);
  } else if (number >= 91 && number <= 99) {
    addBoxes(layer, 5, 4, kNoGroup);
    addDozenAtPosition(layer, 0.1f * w + CountingSlidePieces::boxRowShift(visibleSize, 5) + 0.8f * w * 4.5f / 5,
                       0.62f * h, units, 0.15f, 0.25f, 0.475f);
  }
}

void LearnBigNumbersSliderAdapter::addBoxes(LayerWithOnClickHandler* layer, int upperCount, int lowerCount,
                                            int groupCount) {
  const float w = visibleSize.width, h = visibleSize.height;
  const float left = 0.1f * w + CountingSlidePieces::boxRowShift(visibleSize, upperCount);
  for (int j = 0; j < upperCount; ++j) addBoxAtPosition(layer, left + 0.8f * w * (j + 0.5f) / upperCount, kUpperRowY * h);
  const int lowerSlots = lowerCount + 1;
  for (int j = 0; j < lowerCount; ++j) addBoxAtPosition(layer, left + 0.8f * w * (j + 0.5f) / lowerSlots, kLowerRowY * h);
  if (groupCount >= 0 && groupCount <= 10) {
    addDozenAtPosition(layer, left + 0.8f * w * (lowerCount + 0.5f) / lowerSlots, kLowerRowY * h, groupCount, 0.18f,
                       0.25f, 0.475f);
  }
}

void LearnBigNumbersSliderAdapter::addDozenAtPosition(LayerWithOnClickHandler* layer, float x, float y, int count,
                                                      float widthShare, float labelScale, float labelY) {
  const float w = visibleSize.width, h = visibleSize.height;
  DozenNode* group = DozenNode::create(element, count, true);
  if (!group) return;
  // Fitted as a full ten would be, so that a group of fewer things shows them as big as
  // those of the tens beside it, not a lone thing blown up to fill the ten's place.
  const engine::Size own = group->contentSize();
  const int perRow = std::min(count, DozenNode::kRowLength), rows = count > DozenNode::kRowLength ? 2 : 1;
  if (own.width > 0 && own.height > 0) {
    const engine::Size fullTen(own.width / perRow * DozenNode::kRowLength, own.height / rows * 2);
    group->setScale(std::min(widthShare * w / fullTen.width, widthShare * h / fullTen.height));
  }
  group->setAnchor(engine::Vec2(0.5f, 0.5f));
  // A row of tens near the top stays under the in-game menu's tab, which would hide a
  // thing of the first group.
  const float halfHeight = 0.5f * group->boundingBox().size.height;
  group->setPosition(CountingSlidePieces::wholeUnits(x, std::min(y, CountingSlidePieces::kFreeTop * h - halfHeight)));
  layer->addChild(group);

  engine::Label* label = CountingSlidePieces::createNumberLabel(vela::to_string(count), labelScale,
                                                                engine::Vec2(x, labelY * h));
  if (!label) return;
  layer->addChild(label);

  engine::Node* area = engine::Node::create();
  if (!area) return;
  OnClickHandler* handler = createHandlerForArea(count, area, group, label);
  layer->addChild(area);
  layer->setOnClickHandler(area, handler);
}

void LearnBigNumbersSliderAdapter::addBoxAtPosition(LayerWithOnClickHandler* layer, float x, float y) {
  BoxSprite* box = BoxSprite::createWithElement(element);
  if (!box) return;
  box->setPosition(CountingSlidePieces::wholeUnits(x, y));
  layer->addChild(box);
  layer->setOnClickHandler(box, createHandlerForNumber(10));
}

void LearnBigNumbersSliderAdapter::createTotal(LayerWithOnClickHandler* layer) {
  if (engine::Sprite* bar = CountingSlidePieces::createTotalBar(visibleSize)) layer->addChild(bar);
}

void LearnBigNumbersSliderAdapter::createTotalNumber(LayerWithOnClickHandler* layer, const std::string& text) {
  engine::Label* label = CountingSlidePieces::createNumberLabel(
      text, kTotalNumberScale, engine::Vec2(0.5f * visibleSize.width, kTotalNumberY * visibleSize.height));
  if (!label) return;
  layer->addChild(label);

  // The zone covers the number from its top down, leaving out its lowest part, which
  // would otherwise reach over the quick links.
  engine::Node* area = engine::Node::create();
  if (!area) return;
  const engine::Rect box = label->boundingBox();
  area->setContentSize(engine::Size(box.size.width, box.size.height - kTotalZoneCut * visibleSize.height));
  area->setAnchor(engine::Vec2(0.5f, 1));
  area->setPosition(engine::Vec2(label->position().x, label->position().y + 0.5f * box.size.height));
  layer->addChild(area);
  const int number = std::atoi(text.c_str());
  layer->setOnClickHandler(area, OnClickHandler::create([label, number](engine::Node*) {
    if (label->runningActionCount() > 0) return;
    Utils::playSound(CountingSlidePieces::numberSound(number));
    Utils::playAction(label, CountingSlidePieces::pulse());
  }));
}

// --- Handlers

OnClickHandler* LearnBigNumbersSliderAdapter::createHandlerForNumber(int number) {
  return OnClickHandler::create([number](engine::Node* tapped) {
    if (tapped->runningActionCount() > 0) return;  // still pulsing from the last tap
    Utils::playSound(CountingSlidePieces::numberSound(number));
    Utils::playAction(tapped, CountingSlidePieces::pulse());
  });
}

OnClickHandler* LearnBigNumbersSliderAdapter::createHandlerForArea(int number, engine::Node* area, engine::Node* group,
                                                                   engine::Node* label) {
  // From the bottom of the label to the top of the group, as wide as the group.
  const engine::Rect groupBox = group->boundingBox(), labelBox = label->boundingBox();
  const float top = groupBox.maxY(), bottom = labelBox.minY();
  area->setContentSize(engine::Size(groupBox.size.width, top - bottom));
  area->setAnchor(engine::Vec2(0.5f, 0.5f));
  area->setPosition(engine::Vec2(group->position().x, 0.5f * (top + bottom)));
  // The group and its label are children of the same slide and go with it, after the
  // slider has dropped this handler.
  return OnClickHandler::create([number, group, label](engine::Node*) {
    if (group->runningActionCount() > 0) return;
    Utils::playSound(CountingSlidePieces::numberSound(number));
    Utils::playAction(group, CountingSlidePieces::pulse());
    Utils::playAction(label, CountingSlidePieces::pulse());
  });
}

OnClickHandler* LearnBigNumbersSliderAdapter::createHandlerForLink(int linkIndex) {
  const int linkNumber = 10 * linkIndex + 10;
  const int target = linkIndex == 0 ? 0 : 10 * linkIndex - 1;  // the slide of linkNumber; "10" leads to 11
  return OnClickHandler::create([this, linkNumber, target](engine::Node* tapped) {
    auto* panel = dynamic_cast<QuickLinkNumbersPanel*>(tapped->parent());
    if (!panel || !slider || panel->getActiveNumber() == linkNumber || slider->getIsMoving()) return;
    slider->moveTo(target);
  });
}
