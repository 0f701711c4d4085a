/*
 * Sounds take one path: playSound checks the setting, puts the language's prefix before the name
 * and hands the file it finds to the shared channel. The praise and encouragement methods draw a
 * phrase from a fixed list, send it down that path and then post a notification. They share
 * lastSoundEncourages, which playSound clears and playRandomWrongPhrase sets afterwards. The
 * picture draw uses the same generator as the phrases, so each call to either moves the sequence
 * on for the other.
 */
#include "core/Utils.h"

#include <cstdarg>
#include <cstdlib>
#include <utility>

#include "core/Random.h"
#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/FileSystem.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"

namespace {

const std::vector<std::string> kCorrectPhrases = {
    "phrases/correct/da_ti_prosto_vse_znaesh.mp3", "phrases/correct/molodec.mp3",
    "phrases/correct/otlichno.mp3",                "phrases/correct/pravilno.mp3",
    "phrases/correct/prosto_fantastika.mp3",       "phrases/correct/super.mp3",
    "phrases/correct/tak_derzat.mp3",              "phrases/correct/ti_chempion.mp3",
    "phrases/correct/umnica.mp3",                  "phrases/correct/velikolepno.mp3",
    "phrases/correct/verno.mp3",                   "phrases/correct/zamechatelno.mp3",
    "phrases/correct/zdorovo.mp3",
};

const std::vector<std::string> kWrongPhrases = {
    "phrases/wrong/etot_otvet_ne_vernii.mp3", "phrases/wrong/ne_verno.mp3",
    "phrases/wrong/net.mp3",                  "phrases/wrong/podumai_eshe_raz.mp3",
    "phrases/wrong/podumai_horoshenko.mp3",   "phrases/wrong/poprobui_eshe_raz.mp3",
};

const std::vector<tagElement> kElements = {
    {{"learn.dozens/apple/apple_gold.png", "learn.dozens/apple/apple_red.png", "learn.dozens/apple/apple_yellow.png"}},
    {{"learn.dozens/banana/banana.png"}},
    {{"learn.dozens/cake/cake_blue.png", "learn.dozens/cake/cake_coffee.png", "learn.dozens/cake/cake_green.png",
      "learn.dozens/cake/cake_red_1.png", "learn.dozens/cake/cake_red_2.png", "learn.dozens/cake/cake_yellow.png"}},
    {{"learn.dozens/candy/candy_blue.png", "learn.dozens/candy/candy_green.png", "learn.dozens/candy/candy_lime.png",
      "learn.dozens/candy/candy_purple.png", "learn.dozens/candy/candy_red.png", "learn.dozens/candy/candy_yellow.png"}},
    {{"learn.dozens/carrot/carrots.png"}},
    {{"learn.dozens/flower/flower_blue.png", "learn.dozens/flower/flower_coffee.png", "learn.dozens/flower/flower_gold.png",
      "learn.dozens/flower/flower_purple.png", "learn.dozens/flower/flower_red.png", "learn.dozens/flower/flower_yellow.png"}},
    {{"learn.dozens/mushroom/mushroom.png"}},
    {{"learn.dozens/pear/pear_gold.png", "learn.dozens/pear/pear_red.png", "learn.dozens/pear/pear_yellow.png"}},
    {{"learn.dozens/sheet/sheet_gold.png", "learn.dozens/sheet/sheet_green.png", "learn.dozens/sheet/sheet_yellow.png"}},
    {{"learn.dozens/snowflake/snowflake_blue.png", "learn.dozens/snowflake/snowflake_dark_blue.png",
      "learn.dozens/snowflake/snowflake_gold.png", "learn.dozens/snowflake/snowflake_green.png",
      "learn.dozens/snowflake/snowflake_purple.png", "learn.dozens/snowflake/snowflake_red.png"}},
    {{"learn.dozens/star/star_blue.png", "learn.dozens/star/star_gold.png", "learn.dozens/star/star_green.png",
      "learn.dozens/star/star_purple.png", "learn.dozens/star/star_red.png", "learn.dozens/star/star_yellow.png"}},
};

// Shuffles from the front with the shared generator and plays the first phrase; the
// draws happen even with sound off, so the generator's sequence does not depend on it.
// Whether the sound started last is an encouragement of a wrong answer.
bool lastSoundEncourages = false;

// Takes the list by value because the shuffle reorders it: the constant lists stay as written and
// every draw starts from the same order. The list must not be empty, since front() needs an
// element.
std::string shuffledFirst(std::vector<std::string> phrases) {
  Random::shuffleFromFront(phrases);
  return phrases.front();
}

void playShuffledFirst(const std::vector<std::string>& phrases) { Utils::playSound(shuffledFirst(phrases)); }

}  // namespace

unsigned Utils::playSound(const std::string& name) {
  if (!Settings::isSoundEnabled()) return 0;
  // Any new sound ends the encouragement, even one whose file is missing. A caller that wants the
  // flag set must do so after this call.
  lastSoundEncourages = false;
  std::string prefix = LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH");
  // The two parts are joined as they are, so a slash between them has to come from one of them.
  std::string fullPath = engine::FileSystem::shared().fullPath(prefix + name);
  // Starting a sound ends the one before, found or not: a missing recording must not
  // leave the previous task or phrase talking over what the child just did.
  if (fullPath.empty()) {
    engine::Audio::channel().stop();
  } else {
    engine::Audio::channel().play(fullPath);
  }
  return 0;
}

void Utils::stopSound(unsigned) { engine::Audio::channel().stop(); }

void Utils::switchSound() {
  Settings::setSoundEnabled(!Settings::isSoundEnabled());
  if (!Settings::isSoundEnabled()) engine::Audio::channel().stop();
  // Posted once the new setting is stored, so a listener that reads it back gets the new value.
  engine::NotificationCenter::shared().post(kSoundSwitched, nullptr);
}

void Utils::playAction(engine::Node* node, engine::Action* action) {
  if (node && action) node->runAction(action);
}

void Utils::playRandomCorrectPhrase() {
  playShuffledFirst(kCorrectPhrases);
  // Posted with sound off too, when playSound has returned without starting anything.
  engine::NotificationCenter::shared().post(kRightAnswerPraised, nullptr);
}

void Utils::playRandomWrongPhrase() {
  const std::string phrase = shuffledFirst(kWrongPhrases);
  // One phrase per wrong answer: a quick second OK on it must not cut the first phrase
  // off with another.
  if (!isWrongAnswerBeingEncouraged()) {
    playSound(phrase);
    // Must follow playSound, which clears the flag. With sound off it becomes false, as no phrase
    // was started.
    lastSoundEncourages = Settings::isSoundEnabled();
  }
  engine::NotificationCenter::shared().post(kWrongAnswerEncouraged, nullptr);
}

bool Utils::isWrongAnswerBeingEncouraged() {
  // Both halves are needed: the flag stays set after the phrase has run out, and the channel alone
  // cannot tell the phrase from another sound.
  return lastSoundEncourages && engine::Audio::channel().isPlaying();
}

tagElement Utils::getRandomElement() {
  // The index picks a kind, not a picture: the banana with its one picture takes one index, just
  // as the cake with its six does. Choosing a colour is left to the caller.
  return kElements[static_cast<size_t>(Random::below(static_cast<long>(kElements.size())))];
}

std::vector<std::string> Utils::createVectorWithObjects(const char* first, ...) {
  std::vector<std::string> objects;
  // With a null first argument the list is already over, so nothing after it may be read.
  if (!first) return objects;
  objects.emplace_back(first);
  va_list rest;
  // The loop has no count and stops only at a null pointer, so callers must end the list with one
  // and pass nothing but C strings: ("a", "b", nullptr) gives two entries.
  va_start(rest, first);
  while (const char* next = va_arg(rest, const char*)) objects.emplace_back(next);
  va_end(rest);
  return objects;
}
