#include "core/ParentalGate.h"

#include <sstream>

#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {

const uint8_t kShadeOpacity = 190;
const uint8_t kUsedKeyOpacity = 110;
const float kKeyDigitScale = 0.55f;
const float kKeyGap = 1.14f;  // distance between key centres, in key widths
const size_t kKeysInFirstRow = 5;
const float kQuestionScale = 0.9f;  // the asset check keeps every line inside the card at this scale

std::vector<std::string> numberWords() {
  std::vector<std::string> words;
  std::istringstream in(LocalizationManager::getInstanse()->getStringForKey("APPS_SHELF_NUMBER_WORDS"));
  for (std::string word; std::getline(in, word, ',');) words.push_back(word);
  return words;
}

}  // namespace

ParentalGate* ParentalGate::create(Outcome outcome) { return engine::makeAutoreleased<ParentalGate>(std::move(outcome)); }

bool ParentalGate::init(Outcome onDecided) {
  if (!engine::Layer::init()) return false;
  outcome = std::move(onDecided);
  const engine::Size size = contentSize();

  std::vector<int> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  Random::shuffleFromFront(digits);
  asked.assign(digits.begin(), digits.begin() + kNumbersAsked);
  Random::shuffleFromFront(digits);  // the pad's order tells nothing about the answer

  engine::Sprite* shade = engine::Sprite::createColored(engine::Rect(0, 0, size.width, size.height), engine::Color3::black());
  shade->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  shade->setOpacity(kShadeOpacity);
  addChild(shade, 0);

  card = engine::Sprite::create("appsShelf/gate_panel.png");
  card->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  addChild(card, 1);
  const engine::Size cardSize = card->contentSize();

  engine::Label* question = engine::Label::create(
      "font/common_48/font.fnt", LocalizationManager::getInstanse()->getStringForKey("APPS_SHELF_GATE_TEXT"),
      engine::TextAlignment::Center);
  question->setAnchor(engine::Vec2(0.5f, 0.5f));
  question->setScale(kQuestionScale);
  question->setPosition(engine::Vec2(cardSize.width / 2, cardSize.height * 0.77f));
  card->addChild(question, 1);

  engine::Label* sequence = engine::Label::create("font/common_48_red/font.fnt", writtenSequence(), engine::TextAlignment::Center);
  sequence->setAnchor(engine::Vec2(0.5f, 0.5f));
  sequence->setPosition(engine::Vec2(cardSize.width / 2, cardSize.height * 0.57f));
  card->addChild(sequence, 1);

  std::vector<engine::ImageButton*> keys;
  for (size_t i = 0; i < digits.size(); ++i) {
    engine::ImageButton* key = engine::ImageButton::create(
        "appsShelf/gate_key.png", "appsShelf/gate_key_push.png", [this](engine::ImageButton* k) { keyTapped(k); });
    key->setTag(kKeyTagBase + digits[i]);
    const engine::Size keySize = key->contentSize();
    engine::Label* digit = engine::Label::create("font/font.fnt", std::to_string(digits[i]), engine::TextAlignment::Center);
    digit->setAnchor(engine::Vec2(0.5f, 0.5f));
    digit->setScale(kKeyDigitScale);
    digit->setPosition(engine::Vec2(keySize.width / 2, keySize.height * 0.52f));
    key->addChild(digit, 1);
    // Two rows, five keys above four, each row centred.
    const size_t row = i < kKeysInFirstRow ? 0 : 1;
    const size_t inRow = row == 0 ? kKeysInFirstRow : digits.size() - kKeysInFirstRow;
    const float column = static_cast<float>(row == 0 ? i : i - kKeysInFirstRow) - (static_cast<float>(inRow) - 1) / 2;
    const float step = keySize.width * kKeyGap;
    key->setPosition(engine::Vec2(cardSize.width / 2 + column * step, cardSize.height * 0.36f - static_cast<float>(row) * step));
    keys.push_back(key);
  }
  engine::Menu* pad = engine::Menu::create(keys);
  pad->setPosition(engine::Vec2(0, 0));
  card->addChild(pad, 2);

  // Every touch that misses the keys lands here; one that goes down and up beside the
  // card ends the gate, one on the card is only a slip.
  engine::TouchListener listener;
  listener.swallowsTouches = true;
  listener.onBegan = [](const engine::Touch&) { return true; };
  listener.onEnded = [this](const engine::Touch& touch) {
    const engine::Rect box = card->boundingBox();
    if (!box.contains(convertToLocal(touch.startLocation)) && !box.contains(convertToLocal(touch.location))) fail();
  };
  setTouchListener(listener);
  return true;
}

std::string ParentalGate::writtenSequence() const {
  const std::vector<std::string> words = numberWords();
  std::string text;
  for (int digit : asked) {
    if (!text.empty()) text += ", ";
    text += digit < static_cast<int>(words.size()) ? words[digit] : std::to_string(digit);
  }
  return text;
}

void ParentalGate::keyTapped(engine::ImageButton* key) {
  if (decided) return;
  if (key->tag() != kKeyTagBase + asked[nextAsked]) {
    fail();
    return;
  }
  key->setEnabled(false);
  key->setOpacity(kUsedKeyOpacity);
  if (++nextAsked == asked.size()) decide(true);
}

void ParentalGate::fail() { decide(false); }

void ParentalGate::decide(bool passed) {
  if (decided) return;
  decided = true;
  engine::RefPtr<ParentalGate> keepAlive(this);  // the outcome usually removes the gate
  Outcome call = std::move(outcome);
  if (call) call(passed);
}
