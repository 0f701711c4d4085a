// Sounds, random phrases and random kinds of counting pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/Utils.h"
#include "engine/Audio.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;
using test_support::soundLog;

class UtilsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(launch());
  }
};

TEST_F(UtilsTest, SoundsPlayFromTheFolderOfTheCurrentLanguage) {
  Utils::playSound("task.mp3");
  LocalizationManager::changeLocalTo(Local::Russian);
  Utils::playSound("task.mp3");
  EXPECT_EQ(soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3", "play sounds/ru/task.mp3"}));
}

// A sound that is not found plays nothing but still ends the one before it, as any
// start on the one channel does; with sound off nothing is started and nothing ends.
TEST_F(UtilsTest, MissingSoundsEndTheSoundBeforeAndSoundOffLeavesIt) {
  struct Case {
    const char* name;
    bool soundOn;
    std::vector<std::string> log;
  };
  const std::vector<std::string> cutOff{"play sounds/en/task.mp3", "stop"};
  for (const Case& c : {Case{"numbers/number_99.mp3", true, cutOff}, Case{"", true, cutOff},
                        Case{"../json/en.json", true, cutOff},
                        Case{"task.mp3", false, {"play sounds/en/task.mp3"}},
                        Case{"numbers/number_99.mp3", false, {"play sounds/en/task.mp3"}}}) {
    engine::Audio::clearRecordedEvents();
    Settings::setSoundEnabled(true);
    Utils::playSound("task.mp3");
    Settings::setSoundEnabled(c.soundOn);
    EXPECT_EQ(Utils::playSound(c.name), 0u);
    EXPECT_EQ(soundLog(), c.log) << "'" << c.name << "' with sound " << (c.soundOn ? "on" : "off");
  }
}

TEST_F(UtilsTest, PraiseCutsOffTheTaskOnTheOneChannel) {
  assets.remove("sounds/en/phrases/correct/molodec.mp3");
  for (const char* phrase : {"da_ti_prosto_vse_znaesh", "molodec", "otlichno", "pravilno", "prosto_fantastika",
                             "super", "tak_derzat", "ti_chempion", "umnica", "velikolepno", "verno", "zamechatelno",
                             "zdorovo"}) {
    assets.write(std::string("sounds/en/phrases/correct/") + phrase + ".mp3", "");
  }
  Utils::playSound("task.mp3");
  Utils::playRandomCorrectPhrase();
  std::vector<std::string> log = soundLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "play sounds/en/task.mp3");
  EXPECT_EQ(log[1].rfind("play sounds/en/phrases/correct/", 0), 0u) << log[1];
}

// The phrase shuffles draw from the shared generator whether or not anything plays.
TEST_F(UtilsTest, SoundOffStillShufflesThePhrases) {
  struct Case {
    void (*speak)();
    int draws;  // one fewer than the phrases
  };
  for (const Case& c : {Case{&Utils::playRandomCorrectPhrase, 12}, Case{&Utils::playRandomWrongPhrase, 5}}) {
    srand48(42);
    for (int i = 0; i < c.draws; ++i) lrand48();
    long expected = lrand48();

    Settings::setSoundEnabled(false);
    srand48(42);
    c.speak();
    EXPECT_EQ(lrand48(), expected);
  }
  EXPECT_TRUE(soundLog().empty());
}

// The kind is the next draw of the one generator: the clock never reseeds it, so kinds
// drawn within one second differ and every kind comes up about as often as the others.
TEST_F(UtilsTest, RandomKindsComeFromTheSharedGeneratorEvenly) {
  const char* const firstImages[] = {
      "learn.dozens/apple/apple_gold.png",    "learn.dozens/banana/banana.png",     "learn.dozens/cake/cake_blue.png",
      "learn.dozens/candy/candy_blue.png",    "learn.dozens/carrot/carrots.png",    "learn.dozens/flower/flower_blue.png",
      "learn.dozens/mushroom/mushroom.png",   "learn.dozens/pear/pear_gold.png",    "learn.dozens/sheet/sheet_gold.png",
      "learn.dozens/snowflake/snowflake_blue.png", "learn.dozens/star/star_blue.png"};
  Random::seed(7);
  long draw = lrand48();
  Random::seed(7);
  EXPECT_EQ(Utils::getRandomElement().images.front(), firstImages[draw % 11]);

  std::map<std::string, int> counts;
  const int kDraws = 11000;
  for (int i = 0; i < kDraws; ++i) counts[Utils::getRandomElement().images.front()]++;
  ASSERT_EQ(counts.size(), 11u);
  // Chi-square with 10 degrees of freedom: 29.6 is exceeded by chance once in a thousand.
  double chiSquare = 0;
  for (const auto& [kind, count] : counts) chiSquare += (count - 1000.0) * (count - 1000.0) / 1000.0;
  EXPECT_LT(chiSquare, 29.6);
}

TEST(UtilsLists, CreateVectorWithObjectsStopsAtTheNull) {
  EXPECT_TRUE(Utils::createVectorWithObjects(nullptr).empty());
  EXPECT_EQ(Utils::createVectorWithObjects("a.png", "b.png", "c.png", nullptr),
            (std::vector<std::string>{"a.png", "b.png", "c.png"}));
}

TEST(UtilsLists, ToStringWritesDecimals) {
  struct Case {
    long value;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{10, "10"}, Case{-3, "-3"}, Case{100, "100"}}) {
    EXPECT_EQ(vela::to_string(c.value), c.text);
  }
  EXPECT_EQ(vela::to_string(42u), "42");
}

}  // namespace
