#include "learning/LearnNumbersSliderAdapter.h"

#include <algorithm>
#include <cstdio>

#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"
#include "learning/Slider.h"
#include "learning/SliderSelectionChangedEventArgs.h"

namespace {

const float kPulseSeconds = 0.5f;
const float kPulseScale = 1.1f;
const float kSceneLeft = 0.3f;  // of the visible width; the scene covers the rest
const float kMinimumSqueeze = 0.1f;
const LearnNumbersSliderAdapter::ThingPlace kDigitPlace = {0.25f, 0.25f, 0.15f, 0.7f};
const LearnNumbersSliderAdapter::ThingPlace kFingersPlace = {0.4f, 0.35f, 0.15f, 0.176f};

// The factor that maps the span from the scene's left edge to a button's inner edge on the
// 5:3 screen onto the same span here. A button keeps its size in design units and its
// margin to the screen's edge is a share of the width, so on a narrower screen it takes a
// larger share. edgeMargin and buttonWidth are shares of the visible width w, w0 is the
// width of a 5:3 screen of the same height.
float squeezeBeside(float edgeMargin, float buttonWidth, float w, float w0, bool rightSide) {
  if (buttonWidth <= 0) return 1;
  const float inner = edgeMargin + buttonWidth, arrangedInner = edgeMargin + buttonWidth * w / w0;
  const float span = rightSide ? 1 - inner - kSceneLeft : kSceneLeft - inner;
  const float arrangedSpan = rightSide ? 1 - arrangedInner - kSceneLeft : kSceneLeft - arrangedInner;
  if (span <= 0 || arrangedSpan <= 0) return kMinimumSqueeze;
  return std::clamp(span / arrangedSpan, kMinimumSqueeze, 1.0f);
}

// The things of each number, fitted into their boxes and centred at their places. The
// pictures' proportions are drawn for these boxes, so that no two things overlap and
// none lies under a navigation button on screens from 5:3 to 21:9; narrower screens
// squeeze this arrangement (measureSqueeze).
const std::vector<LearnNumbersSliderAdapter::ThingPlace> kThingPlaces[10] = {
    {{0.55f, 0.55f, 0.62f, 0.5f}},
    {{0.5f, 0.5f, 0.63f, 0.73f}, {0.5f, 0.5f, 0.68f, 0.3f}},
    {{0.5f, 0.3f, 0.72f, 0.78f}, {0.4f, 0.4f, 0.52f, 0.45f}, {0.4f, 0.4f, 0.72f, 0.24f}},
    {{0.3f, 0.3f, 0.5f, 0.7f}, {0.3f, 0.3f, 0.84f, 0.75f}, {0.3f, 0.3f, 0.5f, 0.25f}, {0.3f, 0.3f, 0.82f, 0.25f}},
    {{0.35f, 0.25f, 0.48f, 0.75f},
     {0.35f, 0.25f, 0.84f, 0.2f},
     {0.35f, 0.25f, 0.66f, 0.48f},
     {0.35f, 0.25f, 0.5f, 0.2f},
     {0.35f, 0.25f, 0.84f, 0.73f}},
    {{0.3f, 0.2f, 0.5f, 0.78f},
     {0.3f, 0.2f, 0.85f, 0.2f},
     {0.3f, 0.2f, 0.5f, 0.52f},
     {0.3f, 0.2f, 0.85f, 0.48f},
     {0.3f, 0.2f, 0.5f, 0.2f},
     {0.3f, 0.2f, 0.85f, 0.78f}},
    {{0.225f, 0.25f, 0.5f, 0.82f},
     {0.225f, 0.25f, 0.8f, 0.2f},
     {0.225f, 0.25f, 0.45f, 0.52f},
     {0.225f, 0.25f, 0.84f, 0.48f},
     {0.225f, 0.25f, 0.5f, 0.2f},
     {0.225f, 0.25f, 0.8f, 0.78f},
     {0.225f, 0.25f, 0.64f, 0.5f}},
    {{0.15f, 0.3f, 0.4f, 0.25f},
     {0.15f, 0.3f, 0.6f, 0.34f},
     {0.15f, 0.3f, 0.74f, 0.75f},
     {0.15f, 0.3f, 0.9f, 0.29f},
     {0.15f, 0.3f, 0.4f, 0.73f},
     {0.15f, 0.3f, 0.58f, 0.7f},
     {0.15f, 0.3f, 0.72f, 0.22f},
     {0.15f, 0.3f, 0.9f, 0.74f}},
    {{0.23f, 0.2f, 0.42f, 0.8f},
     {0.23f, 0.2f, 0.65f, 0.8f},
     {0.23f, 0.2f, 0.89f, 0.8f},
     {0.23f, 0.2f, 0.5f, 0.55f},
     {0.23f, 0.2f, 0.8f, 0.58f},
     {0.23f, 0.2f, 0.42f, 0.32f},
     {0.23f, 0.2f, 0.75f, 0.35f},
     {0.23f, 0.2f, 0.45f, 0.12f},
     {0.23f, 0.2f, 0.75f, 0.12f}},
    // Thing 8 sits only 0.18 of the height below thing 6: a lower box keeps them apart.
    {{0.23f, 0.2f, 0.42f, 0.8f},
     {0.23f, 0.2f, 0.6f, 0.8f},
     {0.23f, 0.2f, 0.84f, 0.8f},
     {0.23f, 0.2f, 0.45f, 0.55f},
     {0.23f, 0.2f, 0.75f, 0.58f},
     {0.23f, 0.2f, 0.43f, 0.32f},
     {0.23f, 0.2f, 0.7f, 0.35f},
     {0.23f, 0.16f, 0.45f, 0.14f},
     {0.23f, 0.2f, 0.9f, 0.39f},
     {0.23f, 0.2f, 0.64f, 0.15f}},
};

// A name made of a pattern and up to two numbers, such as "learn_numbers/%02d_element_%02d.png".
std::string named(const char* pattern, int first, int second = 0) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, first, second);
  return text;
}

int numberOfSlide(int index) { return index == LearnNumbersSliderAdapter::kZeroIndex ? 0 : index + 1; }

}  // namespace

LearnNumbersSliderAdapter::LearnNumbersSliderAdapter(Slider* shownOn) : slider(shownOn) {
  for (int index = 0; index <= kZeroIndex; ++index) {
    const int number = numberOfSlide(index);
    backgrounds.push_back(named("learn_numbers/%02d_background.png", number));
    digitPictures.push_back(named("learn_numbers/%02d_%d.png", number, number));
    fingerPictures.push_back(number == 0 ? std::string() : named("learn_numbers/%02d_fingers.png", number));
    numberSounds.push_back(named("numbers/number_%d.mp3", number));
  }
  notifySelectionChanged = true;
  notifyLoaded = true;
}

LearnNumbersSliderAdapter::~LearnNumbersSliderAdapter() = default;

const std::vector<LearnNumbersSliderAdapter::ThingPlace>& LearnNumbersSliderAdapter::thingPlaces(int number) {
  static const std::vector<ThingPlace> none;
  return number >= 1 && number <= 10 ? kThingPlaces[number - 1] : none;
}

std::string LearnNumbersSliderAdapter::thingPicture(int number, int thing, bool coloured) {
  return named(coloured ? "learn_numbers/%02d_element_%02d.png" : "learn_numbers/%02d_element_%02d_white.png", number,
               thing);
}

float LearnNumbersSliderAdapter::getMinScaleFactor(float a, float b) { return b < a ? b : a; }

engine::Sprite* LearnNumbersSliderAdapter::createSprite(const std::string& path, float wFrac, float hFrac, float xFrac,
                                                        float yFrac, int tag) {
  engine::Sprite* sprite = engine::Sprite::create(path);
  if (!sprite) return nullptr;
  const engine::Size content = sprite->contentSize();
  if (content.width > 0 && content.height > 0) {
    sprite->setScale(getMinScaleFactor(visibleSize.width / content.width * wFrac,
                                       visibleSize.height / content.height * hFrac));
  }
  sprite->setPosition(engine::Vec2(visibleSize.width * xFrac, visibleSize.height * yFrac));
  sprite->setTag(tag);
  return sprite;
}

void LearnNumbersSliderAdapter::fill(LayerWithOnClickHandler* layer, int index) {
  if (!layer || index < 0 || index > kZeroIndex) return;
  visibleSize = engine::Director::shared().visibleSize();
  measureSqueeze();
  countedCount = 0;
  countedElements.clear();

  // The scene covers the right part of the screen at full height and is cut at its right
  // edge, so it never shows over the next slide while the slides move.
  background = nullptr;
  const std::string& scenePath = backgrounds[static_cast<size_t>(index)];
  if (engine::Texture* scene = engine::TextureCache::shared().load(scenePath)) {
    const float w = float(scene->width()), h = float(scene->height());
    const float scale = std::max((1 - kSceneLeft) * visibleSize.width / w, visibleSize.height / h);
    background = engine::Sprite::createWithRegion(
        scenePath, engine::Rect(0, 0, std::min(w, (1 - kSceneLeft) * visibleSize.width / scale), h));
    if (background) background->setScale(scale);
  } else {
    background = engine::Sprite::create(scenePath);  // empty, as every missing picture
  }
  if (background) {
    background->setAnchor(engine::Vec2(0, 0.5f));
    background->setPosition(engine::Vec2(kSceneLeft * visibleSize.width, 0.5f * visibleSize.height));
    background->setTag(kBackgroundTag);
    layer->addChild(background);
  }

  // The digit is far from both buttons and keeps its size; it only stays centred over the fingers.
  const ThingPlace fingersPlace = squeezed(kFingersPlace);
  if (engine::Sprite* digit = createSprite(digitPictures[static_cast<size_t>(index)], kDigitPlace.width,
                                           kDigitPlace.height, fingersPlace.x, kDigitPlace.y, kDigitTag)) {
    layer->addChild(digit);
    createListener(digit, digitPictures[static_cast<size_t>(index)], layer, index, false);
  }

  engine::Sprite* fingers = fingerPictures[static_cast<size_t>(index)].empty()
                                ? engine::Sprite::create()
                                : createSprite(fingerPictures[static_cast<size_t>(index)], fingersPlace.width,
                                               fingersPlace.height, fingersPlace.x, fingersPlace.y, kFingersTag);
  if (fingers) {
    fingers->setTag(kFingersTag);
    layer->addChild(fingers);
    createListener(fingers, fingerPictures[static_cast<size_t>(index)], layer, index, false);
  }

  createSpriteAnimals(layer, index);
}

void LearnNumbersSliderAdapter::measureSqueeze() {
  leftSqueeze = sceneSqueeze = narrowness = 1;
  const float w = visibleSize.width, h = visibleSize.height;
  if (w <= 0 || h <= 0 || w / h >= kNarrowestArrangedAspect - 1e-4f || !slider) return;
  const float arrangedWidth = kNarrowestArrangedAspect * h;
  narrowness = w / arrangedWidth;
  const engine::Rect previous = slider->getButtonBox(Slider::kLeftButtonTag);
  const engine::Rect next = slider->getButtonBox(Slider::kRightButtonTag);
  leftSqueeze = squeezeBeside(previous.minX() / w, previous.size.width / w, w, arrangedWidth, false);
  sceneSqueeze = squeezeBeside((w - next.maxX()) / w, next.size.width / w, w, arrangedWidth, true);
}

LearnNumbersSliderAdapter::ThingPlace LearnNumbersSliderAdapter::squeezed(const ThingPlace& place) const {
  const float squeeze = place.x >= kSceneLeft ? sceneSqueeze : leftSqueeze;
  return {place.width * squeeze, place.height * squeeze * narrowness, kSceneLeft + (place.x - kSceneLeft) * squeeze,
          place.y};
}

void LearnNumbersSliderAdapter::createSpriteAnimals(LayerWithOnClickHandler* layer, int index) {
  if (index == kZeroIndex) {
    if (background) createListener(background, backgrounds[static_cast<size_t>(index)], layer, index, false);
    return;
  }
  const int number = numberOfSlide(index);
  const std::vector<ThingPlace>& places = thingPlaces(number);
  std::vector<engine::Sprite*> things;
  for (size_t k = 0; k < places.size(); ++k) {
    const ThingPlace place = squeezed(places[k]);
    const int thing = static_cast<int>(k) + 1;
    engine::Sprite* sprite = createSprite(thingPicture(number, thing, false), place.width, place.height, place.x,
                                          place.y, kFirstThingTag + thing - 1);
    things.push_back(sprite);
    if (sprite) layer->addChild(sprite);
  }
  for (size_t k = 0; k < things.size(); ++k) {
    if (things[k]) createListener(things[k], thingPicture(number, static_cast<int>(k) + 1, true), layer, index, true);
  }
}

void LearnNumbersSliderAdapter::createListener(engine::Sprite* sprite, const std::string& picturePath,
                                               LayerWithOnClickHandler* layer, int index, bool isElement) {
  if (!sprite || !layer) return;
  layer->setOnClickHandler(sprite, OnClickHandler::create([this, picturePath, index, isElement](engine::Node* node) {
    onTapped(node, picturePath, index, isElement);
  }));
}

void LearnNumbersSliderAdapter::onTapped(engine::Node* node, const std::string& picturePath, int index,
                                         bool isElement) {
  if (node->runningActionCount() > 0) return;  // still pulsing from the last tap
  // A slide on its way out keeps its handlers until its layer is refilled; its count is
  // no longer the one kept here.
  if (slider && node->parent() != slider->getLayer()) return;
  animationSprite(node);
  // A thing turns from white to coloured; the digit, the fingers and the zero scene keep
  // their picture (and the scene its cut).
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (sprite && !picturePath.empty() && sprite->picturePath() != picturePath) sprite->setPicture(picturePath);

  if (!isElement) {
    Utils::playSound(numberSounds[static_cast<size_t>(index)]);
    return;
  }
  if (index >= countedCount && !countedElements.contains(node)) {
    countAnimals(countedCount);
    countedElements.pushBack(node);
  }
}

void LearnNumbersSliderAdapter::animationSprite(engine::Node* node) {
  engine::ScaleBy* grow = engine::ScaleBy::create(kPulseSeconds, kPulseScale);
  if (!grow) return;
  engine::Action* shrink = grow->reverse();
  engine::Action* pulse = shrink ? engine::Sequence::create({grow, shrink}) : nullptr;
  node->runAction(pulse ? pulse : grow);
}

void LearnNumbersSliderAdapter::countAnimals(int index) {
  if (index < 0 || index >= static_cast<int>(numberSounds.size())) return;
  Utils::playSound(numberSounds[static_cast<size_t>(index)]);
  ++countedCount;
}

std::vector<std::string> LearnNumbersSliderAdapter::picturesOf(int index) const { return picturesOfSlide(index); }

std::vector<std::string> LearnNumbersSliderAdapter::picturesOfSlide(int index) {
  if (index < 0 || index > kZeroIndex) return {};
  const int number = numberOfSlide(index);
  std::vector<std::string> pictures = {named("learn_numbers/%02d_background.png", number),
                                       named("learn_numbers/%02d_%d.png", number, number)};
  if (number != 0) pictures.push_back(named("learn_numbers/%02d_fingers.png", number));
  for (size_t k = 1; k <= thingPlaces(number).size(); ++k) {
    for (bool coloured : {false, true}) pictures.push_back(thingPicture(number, static_cast<int>(k), coloured));
  }
  return pictures;
}

void LearnNumbersSliderAdapter::loaded(SliderEventArgs*) { Utils::playSound(numberSounds[0]); }

void LearnNumbersSliderAdapter::selectionChanged(SliderSelectionChangedEventArgs* args) {
  if (args && args->position >= 0 && args->position < static_cast<int>(numberSounds.size())) {
    Utils::playSound(numberSounds[static_cast<size_t>(args->position)]);
  }
}
