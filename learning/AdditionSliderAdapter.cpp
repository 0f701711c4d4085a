#include "learning/AdditionSliderAdapter.h"

#include <algorithm>

#include "core/BoxSprite.h"
#include "core/DozenNode.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"

namespace {

const char* const kFont = "font/font.fnt";
const char* const kTotalPicture = "learn.dozens/total_min.png";
const char* const kEqualSound = "signs/equal.mp3";
const float kLabelScale = 0.7f;
const float kTapPulseFactor = 1.2f;
const float kTapPulseHalfSeconds = 0.35f;
// Fractions of the visible size.
const float kColumnX[3] = {0.2f, 0.5f, 0.8f};
const float kSignX = 0.35f, kEqualX = 0.65f;
const float kUpperY = 0.52f, kWrittenY = 0.15f, kTotalY = 0.3f;
const float kZoneWidth = 0.2f;
const float kTotalWidth = 0.225f, kTotalHeight = 0.2f;
// Each number's blocks stand as one group on its shelf: the ones at the bottom, the box of
// ten (or the two boxes of twenty) right on top of them, between the shelf and the top edge.
const float kGroundY = 0.335f, kTopY = 0.97f;
const float kBlockGap = 0.012f;  // of the height, between a box and what it stands on
// The ones in rows of three, each row at most this share of the width: large things that
// keep clear of the signs between the columns.
const int kOnesPerRow = 3;
const float kOnesRowWidth = 0.26f;
const float kOnesGap = 8;  // between two things, in picture units: a close group

// Guards against stacked pulses: the pulse scales relative to the present size, so a second one
// begun halfway would grow the node beyond 1.2. A null node counts as idle.
bool isBusy(const engine::Node* node) { return node && node->runningActionCount() > 0; }

}  // namespace

AdditionSliderAdapter::AdditionSliderAdapter()
    : visibleSize(engine::Director::shared().visibleSize()), element(Utils::getRandomElement()) {}

void AdditionSliderAdapter::fill(LayerWithOnClickHandler* layer, int) {
  fillExample(layer, ExampleDraw::addition(), {"+", "signs/plus.mp3"});
}

void AdditionSliderAdapter::fillExample(LayerWithOnClickHandler* layer, const Example& example, const SignInfo& sign) {
  beginReading();
  createLayerBasics(layer, example.first, example.second, example.result, sign);
  createLayerForNumber(layer, example.first, 0);
  createLayerForNumber(layer, example.second, 1);
  createLayerForNumber(layer, example.result, 2);
}

void AdditionSliderAdapter::createLayerBasics(LayerWithOnClickHandler* layer, int first, int second, int result,
                                              SignInfo sign) {
  const float W = visibleSize.width, H = visibleSize.height;
  AdditionScript* script = reading();
  struct SignLabel {
    std::string text, sound;
    float x, y;
    bool read;  // the script's sign, between the block columns
  } signs[] = {
      {sign.signText, sign.signSound, kSignX, kUpperY, true},
      {sign.signText, sign.signSound, kSignX, kWrittenY, false},
      {"=", kEqualSound, kEqualX, kUpperY, true},
      {"=", kEqualSound, kEqualX, kWrittenY, false},
  };
  for (const SignLabel& s : signs) {
    engine::Label* label = getBMLabel(engine::Vec2(s.x * W, s.y * H), s.text);
    if (!label) continue;
    layer->addChild(label);
    layer->setOnClickHandler(label, createClickHandlerForSign(s.sound));
    if (s.read && script && s.text == "=") script->addEqual(label);
    if (s.read && script && s.text != "=") {
      script->addOperator(label);
      script->setOperatorSound(sign.signSound);
    }
  }
  for (float x : kColumnX) {
    if (engine::Sprite* total = getTotalSprite(engine::Vec2(x * W, kTotalY * H))) layer->addChild(total);
  }
  const int numbers[3] = {first, second, result};
  for (int column = 0; column < 3; ++column) {
    engine::Label* label = getBMLabel(engine::Vec2(kColumnX[column] * W, kWrittenY * H), vela::to_string(numbers[column]));
    if (!label) continue;
    layer->addChild(label);
    layer->setOnClickHandler(label, createClickHandlerForNumber(numbers[column]));
  }
}

void AdditionSliderAdapter::createLayerForNumber(LayerWithOnClickHandler* layer, int value, int column) {
  const float W = visibleSize.width, H = visibleSize.height;
  const float x = (0.2f + 0.3f * static_cast<float>(column)) * W;
  const float ground = kGroundY * H, gap = kBlockGap * H;
  engine::Node* zone = engine::Node::create();
  if (!zone) return;
  zone->setContentSize(engine::Size(kZoneWidth * W, (kTopY - kGroundY) * H));
  zone->setAnchor(engine::Vec2(0.5f, 0.5f));
  zone->setPosition(engine::Vec2(x, 0.5f * (kGroundY + kTopY) * H));
  layer->addChild(zone);

  if (value <= 0) {
    layer->setOnClickHandler(zone, createClickHandlerForNumber(0));
    addNodeToScript(column, 0, zone);
    return;
  }
  // lead is what the zone checks for a running pulse; the script reads upper, then lower.
  engine::Node* upper = nullptr;
  engine::Node* lower = nullptr;
  engine::Node* lead = nullptr;
  const auto heightOf = [](engine::Node* node) {
    return node ? node->boundingBox().size.height + (dynamic_cast<BoxSprite*>(node) ? labelDrop(node) : 0.0f) : 0.0f;
  };
  if (value < 10) {
    upper = lead = addDozenAtPosition(layer, x, ground, value, kOnesRowWidth);
  } else if (value == 10) {
    upper = lead = addBoxAtPosition(layer, x, ground);
  } else if (value < 20) {
    lower = lead = addDozenAtPosition(layer, x, ground, value % 10, kOnesRowWidth);
    upper = addBoxAtPosition(layer, x, ground + heightOf(lower) + gap);
  } else {
    lower = addBoxAtPosition(layer, x, ground);
    upper = lead = addBoxAtPosition(layer, x, ground + heightOf(lower) + gap);
  }
  layer->setOnClickHandler(zone, createClickHandlerForZone(value, lead, lead == upper ? lower : upper));
  if (upper && lower) {
    addNodeToScript(column, value, upper, lower);
  } else if (upper || lower) {
    addNodeToScript(column, value, upper ? upper : lower);
  } else {
    addNodeToScript(column, value, zone);  // blocks without pictures: the empty place is read
  }
}

void AdditionSliderAdapter::addNodeToScript(int column, int value, engine::Node* node) {
  AdditionScript* script = reading();
  if (!script) return;
  switch (column) {
    case 0: script->addFirst(node), script->setFirstItemsSound(value); break;
    case 1: script->addSecond(node), script->setSecondItemsSound(value); break;
    case 2: script->addSum(node), script->setSumItemsSound(value); break;
    default: break;
  }
}

void AdditionSliderAdapter::addNodeToScript(int column, int value, engine::Node* node, engine::Node* node2) {
  addNodeToScript(column, value, node);
  addNodeToScript(column, value, node2);
}

OnClickHandler* AdditionSliderAdapter::createClickHandlerForSign(const std::string& soundPath) {
  return OnClickHandler::create([this, soundPath](engine::Node* tapped) {
    stopReading();
    if (isBusy(tapped)) return;
    Utils::playSound(soundPath);
    tapped->runAction(getAnimation());
  });
}

OnClickHandler* AdditionSliderAdapter::createClickHandlerForNumber(int number) {
  return createClickHandlerForSign(AdditionScript::getSoundNameFromNumber(number));
}

OnClickHandler* AdditionSliderAdapter::createClickHandlerForZone(int value, engine::Node* first, engine::Node* second) {
  // The zone's blocks are children of the same slide layer, which outlives the handler.
  return OnClickHandler::create([this, value, first, second](engine::Node*) {
    stopReading();
    if (!first || isBusy(first)) return;
    Utils::playSound(AdditionScript::getSoundNameFromNumber(value));
    first->runAction(getAnimation());
    if (second) second->runAction(getAnimation());
  });
}

engine::Label* AdditionSliderAdapter::getBMLabel(engine::Vec2 position, const std::string& text) {
  engine::Label* label = engine::Label::create(kFont, text, engine::TextAlignment::Left);
  if (!label) return nullptr;
  label->setScale(kLabelScale);
  label->setPosition(position);
  return label;
}

engine::Sprite* AdditionSliderAdapter::getTotalSprite(engine::Vec2 position) {
  engine::Sprite* total = engine::Sprite::create(kTotalPicture);
  if (!total) return nullptr;
  const engine::Size size = total->contentSize();
  // The smaller ratio keeps the picture's proportions inside 0.225 by 0.2 of the screen. On 1000
  // by 600 that box is 225 by 120, so a 450 by 100 picture gets min(0.5, 1.2) = 0.5. An empty
  // picture keeps its scale, which avoids dividing by zero.
  if (size.width > 0 && size.height > 0) {
    total->setScale(std::min(kTotalWidth * visibleSize.width / size.width, kTotalHeight * visibleSize.height / size.height));
  }
  total->setPosition(position);
  return total;
}

engine::Node* AdditionSliderAdapter::addBoxAtPosition(LayerWithOnClickHandler* layer, float x, float y) {
  BoxSprite* box = BoxSprite::createWithElement(element);
  if (!box) return nullptr;
  box->setAnchor(engine::Vec2(0.5f, 0));
  // Its "10" hangs under it: the box stands on y with that label, not over what is below.
  const float drop = labelDrop(box);
  box->setPosition(engine::Vec2(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y + drop))));
  layer->addChild(box);
  return box;
}

float AdditionSliderAdapter::labelDrop(const engine::Node* box) {
  float drop = 0;
  for (const engine::Node* child : box->children()) {
    if (dynamic_cast<const engine::Label*>(child)) drop = std::max(drop, -child->boundingBox().minY());
  }
  return drop;
}

float AdditionSliderAdapter::onesCell() {
  if (cell > 0) return cell;
  // A cell (a thing and its gap) as large as a row of three allows across, and as a box
  // above three rows of ones allows between the shelf and the top edge.
  const float H = visibleSize.height;
  float boxHeight = 0;
  if (BoxSprite* box = BoxSprite::createWithElement(element)) boxHeight = box->contentSize().height + labelDrop(box);
  const float across = kOnesRowWidth * visibleSize.width / kOnesPerRow;
  const float up = ((kTopY - kGroundY - kBlockGap) * H - boxHeight) / 3;
  cell = std::max(1.0f, std::min(across, up));
  return cell;
}

engine::Node* AdditionSliderAdapter::addDozenAtPosition(LayerWithOnClickHandler* layer, float x, float y, int count,
                                                       float) {
  DozenNode* row = DozenNode::createInRowsOf(element, count, kOnesPerRow, kOnesGap);
  if (!row) return nullptr;
  row->setAnchor(engine::Vec2(0.5f, 0));  // standing on y
  // One cell size in every column, so a number's things are as large as another's.
  const engine::Size size = row->contentSize();
  const int perRow = std::min(count, kOnesPerRow);
  if (size.width > 0) row->setScale(onesCell() / (size.width / static_cast<float>(perRow)));
  row->setPosition(engine::Vec2(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y))));
  layer->addChild(row);
  return row;
}

engine::Action* AdditionSliderAdapter::getAnimation() {
  // Growing by a factor respects the node's own scale: a label at 0.7 swells to 0.84 and returns
  // to 0.7. Each call builds new actions, so two blocks can pulse at once.
  engine::ScaleBy* grow = engine::ScaleBy::create(kTapPulseHalfSeconds, kTapPulseFactor);
  return engine::Sequence::create({grow, grow->reverse()});
}
