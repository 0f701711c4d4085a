/*
 * Shows a full-screen multiplication question and reports through the outcome whether it was
 * answered correctly. init draws the factors and builds the card; taps and keyboard keys both end
 * in type, erase or enter, and enter compares the typed digits with the product. Right, wrong or
 * left, the gate ends in decide, which runs the outcome at most once. The count of wrong answers
 * and the lock time sit in one static shared by all gates, so closing a gate and opening another
 * does not reset them.
 */
#include "core/ParentalGate.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {

const uint8_t kShadeOpacity = 190;
const float kKeyScale = 0.82f;      // six keys a row fit inside the card's paper
const float kKeyDigitScale = 0.55f;
const float kKeyGap = 1.1f;  // distance between key centres, in key widths
const size_t kKeysInRow = 6;
const float kQuestionScale = 0.9f;  // the asset check keeps every line inside the card at this scale
const float kAnswerScale = 0.45f;
const float kTextShareOfCard = 0.86f;  // the widest a line may be, of the card's width
// The factors: from 3, so that none is a double a child knows; every answer has two digits.
const int kSmallestFactor = 3, kLargestFactor = 9;

// The keys in pad order: the digits 1 to 9 and 0, then erase and enter.
const int kPadOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, ParentalGate::kEraseKeyTag - ParentalGate::kKeyTagBase,
                         ParentalGate::kEnterKeyTag - ParentalGate::kKeyTagBase};

// Belongs to the running process and not to a gate. It is not written to a store, so both the
// count and the lock end with the program.
struct Lock {
  int wrongAnswers = 0;
  double lockedUntil = 0;  // frame-clock seconds
};
Lock& lock() {
  static Lock state;
  return state;
}
double now() { return engine::Director::shared().elapsedSeconds(); }

// Splits the comma-separated string so that the word at position n stands for the number n; the
// list therefore has to begin with the word for zero.
std::vector<std::string> numberWords() {
  std::vector<std::string> words;
  std::istringstream in(LocalizationManager::getInstanse()->getStringForKey("APPS_SHELF_NUMBER_WORDS"));
  for (std::string word; std::getline(in, word, ',');) words.push_back(word);
  return words;
}

// Searches on from behind the inserted text, so a replacement that itself contains from is not
// replaced again.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// Scales a label down, never up, until it is no wider than width.
void fitWidth(engine::Label* label, float scale, float width) {
  const float wide = label->contentSize().width * scale;
  label->setScale(wide > width && wide > 0 ? scale * width / wide : scale);
}

// face is an entry of kPadOrder: 0 to 9 for a digit, 10 for erase, 11 for enter. keyTapped tells
// the keys apart by the tag made from it, so digit 7 has tag 2207.
engine::ImageButton* makeKey(int face, std::function<void(engine::ImageButton*)> onTap) {
  const int tag = ParentalGate::kKeyTagBase + face;
  std::string normal = "appsShelf/gate_key.png", pressed = "appsShelf/gate_key_push.png";
  if (tag == ParentalGate::kEraseKeyTag) normal = "appsShelf/gate_key_erase.png", pressed = "appsShelf/gate_key_erase_push.png";
  if (tag == ParentalGate::kEnterKeyTag) normal = "appsShelf/gate_key_enter.png", pressed = "appsShelf/gate_key_enter_push.png";
  engine::ImageButton* key = engine::ImageButton::create(normal, pressed, std::move(onTap));
  key->setTag(tag);
  key->setScale(kKeyScale);
  if (face <= 9) {
    const engine::Size keySize = key->contentSize();
    engine::Label* digit = engine::Label::create("font/font.fnt", std::to_string(face), engine::TextAlignment::Center);
    digit->setAnchor(engine::Vec2(0.5f, 0.5f));
    digit->setScale(kKeyDigitScale);
    digit->setPosition(engine::Vec2(keySize.width / 2, keySize.height * 0.52f));
    key->addChild(digit, 1);
  }
  return key;
}

}  // namespace

// The lock ends exactly at lockedUntil: set at second 100, it holds until 160, and at 160 a gate
// can open again.
bool ParentalGate::isLocked() { return now() < lock().lockedUntil; }

double ParentalGate::lockedSecondsLeft() { return std::max(0.0, lock().lockedUntil - now()); }

void ParentalGate::forgetFailures() { lock() = Lock(); }

ParentalGate* ParentalGate::create(Outcome outcome) { return engine::makeAutoreleased<ParentalGate>(std::move(outcome)); }

bool ParentalGate::init(Outcome onDecided) {
  if (isLocked() || !engine::Layer::init()) return false;
  outcome = std::move(onDecided);
  const engine::Size size = contentSize();
  do {
    factors[0] = static_cast<int>(Random::between(kSmallestFactor, kLargestFactor));
    factors[1] = static_cast<int>(Random::between(kSmallestFactor, kLargestFactor));
  } while (factors[0] * factors[1] < 10);  // three times three: the one answer of one digit

  engine::Sprite* shade = engine::Sprite::createColored(engine::Rect(0, 0, size.width, size.height), engine::Color3::black());
  shade->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  shade->setOpacity(kShadeOpacity);
  addChild(shade, 0);

  card = engine::Sprite::create("appsShelf/gate_panel.png");
  card->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  addChild(card, 1);
  const engine::Size cardSize = card->contentSize();
  const float lineWidth = cardSize.width * kTextShareOfCard;

  engine::Label* heading = engine::Label::create(
      "font/common_48/font.fnt", LocalizationManager::getInstanse()->getStringForKey("APPS_SHELF_GATE_TEXT"),
      engine::TextAlignment::Center);
  heading->setAnchor(engine::Vec2(0.5f, 0.5f));
  fitWidth(heading, kQuestionScale, lineWidth);
  heading->setPosition(engine::Vec2(cardSize.width / 2, cardSize.height * 0.8f));
  card->addChild(heading, 1);

  engine::Label* question = engine::Label::create("font/common_48_red/font.fnt", writtenQuestion(), engine::TextAlignment::Center);
  question->setAnchor(engine::Vec2(0.5f, 0.5f));
  fitWidth(question, 1, lineWidth);
  question->setPosition(engine::Vec2(cardSize.width / 2, cardSize.height * 0.645f));
  card->addChild(question, 1);

  answerLabel = engine::Label::create("font/font.fnt", "?", engine::TextAlignment::Center);
  answerLabel->setAnchor(engine::Vec2(0.5f, 0.5f));
  answerLabel->setScale(kAnswerScale);
  answerLabel->setPosition(engine::Vec2(cardSize.width / 2, cardSize.height * 0.52f));
  card->addChild(answerLabel, 1);

  std::vector<engine::ImageButton*> keys;
  for (size_t i = 0; i < std::size(kPadOrder); ++i) {
    engine::ImageButton* key = makeKey(kPadOrder[i], [this](engine::ImageButton* k) { keyTapped(k); });
    // Two rows of six, centred.
    const float step = key->contentSize().width * kKeyScale * kKeyGap;
    // column runs from -2.5 to 2.5 and row is 0 or 1: entry 0 (digit 1) sits 2.5 steps left of the
    // middle in the upper row, and entry 6 (digit 7) directly below it.
    const float column = static_cast<float>(i % kKeysInRow) - (static_cast<float>(kKeysInRow) - 1) / 2;
    const float row = static_cast<float>(i / kKeysInRow);
    key->setPosition(engine::Vec2(cardSize.width / 2 + column * step, cardSize.height * 0.34f - row * step));
    keys.push_back(key);
  }
  engine::Menu* pad = engine::Menu::create(keys);
  pad->setPosition(engine::Vec2(0, 0));
  card->addChild(pad, 2);

  // Every touch that misses the keys lands here; one that goes down and up beside the
  // card leaves the gate, one on the card is only a slip.
  engine::TouchListener listener;
  listener.swallowsTouches = true;
  listener.onBegan = [](const engine::Touch&) { return true; };
  listener.onEnded = [this](const engine::Touch& touch) {
    // The card is a child of this layer, so its box is in the layer's space and the touch is
    // converted to match. Both ends must be outside: a touch that starts on the card and slides
    // off does nothing.
    const engine::Rect box = card->boundingBox();
    if (!box.contains(convertToLocal(touch.startLocation)) && !box.contains(convertToLocal(touch.location))) fail();
  };
  setTouchListener(listener);
  // A grown-up at a keyboard types the answer instead.
  setKeyListener([this](engine::Key key) { keyPressed(key); });
  return true;
}

std::string ParentalGate::writtenQuestion() const {
  const std::vector<std::string> words = numberWords();
  // A list too short for the factor falls back to digits instead of reading past its end.
  auto word = [&](int n) { return n < static_cast<int>(words.size()) ? words[n] : std::to_string(n); };
  std::string text = LocalizationManager::getInstanse()->getStringForKey("APPS_SHELF_GATE_PRODUCT");
  replaceAll(text, "{a}", word(factors[0]));
  replaceAll(text, "{b}", word(factors[1]));
  return text;
}

void ParentalGate::keyTapped(engine::ImageButton* key) {
  if (key->tag() == kEraseKeyTag) {
    erase();
  } else if (key->tag() == kEnterKeyTag) {
    enter();
  } else {
    type(key->tag() - kKeyTagBase);
  }
}

void ParentalGate::keyPressed(engine::Key key) {
  if (const int digit = engine::digitOfKey(key); digit >= 0) type(digit);
  if (key == engine::Key::Backspace) erase();
  if (key == engine::Key::Enter) enter();
}

void ParentalGate::type(int digit) {
  if (decided) return;
  answer += static_cast<char>('0' + digit);
  // With the product 56, typing 5, 6 and 1 makes 561, which enter counts as a wrong answer toward
  // the lock. The return matters: the outcome may have removed the gate, so no member may be
  // touched after enter.
  if (answer.size() > kLongestAnswer) {  // no answer is that long: a guess
    enter();
    return;
  }
  showAnswer();
}

void ParentalGate::erase() {
  if (decided || answer.empty()) return;
  answer.pop_back();
  showAnswer();
}

void ParentalGate::enter() {
  // Enter on an empty answer is no guess: it neither ends the gate nor counts.
  if (decided || answer.empty()) return;
  const bool right = answer == std::to_string(factors[0] * factors[1]);
  Lock& state = lock();
  if (right) {
    state.wrongAnswers = 0;
  } else if (++state.wrongAnswers >= kWrongAnswersBeforeLock) {
    // Counting restarts with the lock, so once it has run out it takes three more wrong answers,
    // not one, to lock again.
    state.wrongAnswers = 0;
    state.lockedUntil = now() + kLockSeconds;
  }
  decide(right);
}

void ParentalGate::showAnswer() { answerLabel->setText(answer.empty() ? "?" : answer); }

// Leaves the count of wrong answers as it is, so backing out neither adds to the row nor clears
// it.
void ParentalGate::fail() { decide(false); }

void ParentalGate::decide(bool passed) {
  if (decided) return;
  // Set before the outcome runs, so a call back into the gate from there returns at once.
  decided = true;
  engine::RefPtr<ParentalGate> keepAlive(this);  // the outcome usually removes the gate
  // Moved to a local, so the function and what it captured are let go when decide returns instead
  // of staying with the gate.
  Outcome call = std::move(outcome);
  if (call) call(passed);
}
