/*
 * Builds each comparison slide from a freshly drawn pair of unequal numbers and keeps the reading
 * script in step with what is on show. A fill begins a script, then adds the two groups, their
 * numerals, the bars and the sign, handing the groups and the sign to the script as they are made.
 * Groups, numerals and the sign share one kind of tap handler, which ends the reading before it
 * pulses the node and plays its sound.
 */
#include "learning/LearnCompareSliderAdapter.h"

#include <algorithm>

#include "core/DozenNode.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "learning/ExampleDraw.h"
#include "learning/FullTenScale.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"

namespace {

const char* const kFont = "font/font.fnt";
const char* const kTotalPicture = "learn.dozens/total_min.png";
const float kTapPulseFactor = 1.1f;
const float kTapPulseHalfSeconds = 0.5f;
// Fractions of the visible size.
const float kLeftX = 0.225f, kRightX = 0.775f;
const float kGroupY = 0.65f, kNumberY = 0.15f, kTotalY = 0.38f;
const float kSignX = 0.49f, kSignY = 0.5f;
const engine::Size kGroupBox(0.35f, 0.3f), kNumberBox(0.2f, 0.25f), kTotalBox(0.35f, 0.2f);

}  // namespace

LearnCompareSliderAdapter::LearnCompareSliderAdapter(Slider*) : visibleSize(engine::Director::shared().visibleSize()) {
  // The position in the list is the number itself, which the tap handler relies on: entry 3 is
  // "numbers/number_3.mp3".
  for (int k = 0; k < 10; ++k) numberSounds.push_back(getSoundNameFromNumber("number_" + vela::to_string(k)));
}

void LearnCompareSliderAdapter::fill(LayerWithOnClickHandler* layer, int) {
  const float W = visibleSize.width, H = visibleSize.height;
  // Turns a box given in shares of the screen into design units: on a 1000 by 600 screen kGroupBox
  // (0.35, 0.3) becomes 350 by 180.
  auto fraction = [W, H](engine::Size box) { return engine::Size(box.width * W, box.height * H); };

  // Begun before any group exists, because addNodeToScript looks the script up through reading()
  // while the groups are being built.
  CompareScript* script = beginReading();
  const Example pair = ExampleDraw::comparison();
  firstCount = pair.first;
  secondCount = pair.second;
  element = Utils::getRandomElement();

  const int counts[2] = {firstCount, secondCount};
  const float xs[2] = {kLeftX, kRightX};
  for (int side = 0; side < 2; ++side) {
    DozenNode* group = DozenNode::create(element, counts[side], true);
    // A group that cannot be made is left out of the slide and the script, while its numeral is
    // still tried below.
    if (!group) continue;
    group->setAnchor(engine::Vec2(0.5f, 0.5f));
    group->setPosition(engine::Vec2(xs[side] * W, kGroupY * H));
    // Both groups at the size of a full ten fitted into the box, so the smaller number
    // never shows larger things; an empty group keeps its scale.
    group->setScale(FullTenScale::fit(group, counts[side], fraction(kGroupBox)));
    createListener(group, layer, counts[side], "", true);
    layer->addChild(group);
    addNodeToScript(side, counts[side], group);
  }
  for (int side = 0; side < 2; ++side) {
    engine::Label* number =
        createLabelBMFont(layer, engine::Vec2(xs[side] * W, kNumberY * H), vela::to_string(counts[side]));
    if (!number) continue;
    prepaireSizeForLayer(number, fraction(kNumberBox), layer);
    createListener(number, layer, counts[side], "", true);
    layer->addChild(number);
  }
  for (float x : xs) {
    engine::Sprite* total = engine::Sprite::create(kTotalPicture);
    if (!total) continue;
    total->setPosition(engine::Vec2(x * W, kTotalY * H));
    prepaireSizeForLayer(total, fraction(kTotalBox), layer);
    layer->addChild(total);
  }

  // The two numbers are never equal, so "not more" surely means "less": 3 and 5 give "<", 5 and 3
  // give ">".
  const bool more = secondCount < firstCount;
  engine::Label* sign = createLabelBMFont(layer, engine::Vec2(kSignX * W, kSignY * H), more ? ">" : "<");
  if (!sign) return;
  prepaireSizeForLayer(sign, fraction(kNumberBox), layer);
  // The 0 is a mere filler: with isNumber false the handler plays the sound path and ignores the
  // number.
  createListener(sign, layer, 0, more ? "signs/more.mp3" : "signs/less.mp3", false);
  layer->addChild(sign);
  if (script) {
    script->setOperatorSound(more ? "signs/more_than.mp3" : "signs/less_than.mp3");
    script->addOperator(sign);
  }
}

void LearnCompareSliderAdapter::createListener(engine::Node* node, LayerWithOnClickHandler* layer, int number,
                                               const std::string& soundPath, bool isNumber) {
  layer->setOnClickHandler(node, OnClickHandler::create([this, node, number, soundPath, isNumber](engine::Node*) {
    // Comes before the pulse check, so even a tap on a node that still pulses ends the reading,
    // though it starts no sound or pulse of its own.
    stopReading();
    if (node->runningActionCount() > 0) return;
    animationSprite(node);
    if (isNumber) {
      // The range check keeps a number without a recording silent instead of reading past the
      // list.
      if (number >= 0 && number < static_cast<int>(numberSounds.size())) Utils::playSound(numberSounds[number]);
    } else {
      Utils::playSound(soundPath);
    }
  }));
}

void LearnCompareSliderAdapter::animationSprite(engine::Node* node) {
  engine::ScaleBy* grow = engine::ScaleBy::create(kTapPulseHalfSeconds, kTapPulseFactor);
  // The reverse undoes the growth, so the node ends at its fitted scale after one second: half a
  // second up to 1.1 times, half a second back.
  node->runAction(engine::Sequence::create({grow, grow->reverse()}));
}

// Only makes and places the label; the caller sizes it and adds it to the layer, and must expect
// null.
engine::Label* LearnCompareSliderAdapter::createLabelBMFont(LayerWithOnClickHandler*, engine::Vec2 position,
                                                            const std::string& text) {
  engine::Label* label = engine::Label::create(kFont, text, engine::TextAlignment::Left);
  if (label) label->setPosition(position);
  return label;
}

std::string LearnCompareSliderAdapter::getSoundNameFromNumber(const std::string& name) {
  return "numbers/" + name + ".mp3";
}

void LearnCompareSliderAdapter::prepaireSizeForLayer(engine::Node* node, engine::Size size, LayerWithOnClickHandler*) {
  const engine::Size own = node->contentSize();
  if (own.width <= 0 || own.height <= 0) return;  // nothing to fit
  // The smaller ratio keeps the shape and fits both sides: a 200 by 100 node in a 100 by 100 box
  // gets 0.5, not 1. Smaller nodes are enlarged the same way.
  node->setScale(std::min(size.width / own.width, size.height / own.height));
}

// Part is the side index from fill: 0 feeds the script's first items, 1 its second, and other
// values are ignored.
void LearnCompareSliderAdapter::addNodeToScript(int part, int number, engine::Node* node) {
  CompareScript* script = reading();
  if (!script) return;
  if (part == 0) {
    script->addFirst(node);
    script->setFirstItemsSound(number);
  } else if (part == 1) {
    script->addSecond(node);
    script->setSecondItemsSound(number);
  }
}
