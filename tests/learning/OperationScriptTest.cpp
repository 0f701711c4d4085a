// The spoken examples' sequencer on the real game's sounds, with the manual clock and the
// recorded sound channel: when each part starts, that a word is heard whole, how a stop
// in the middle behaves, and who holds the script.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Local.h"
#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "engine/Audio.h"
#include "engine/FileSystem.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "learning/AdditionScript.h"
#include "learning/CompareScript.h"
#include "learning/OnScriptStopHandler.h"
#include "tests/support/GameTestSupport.h"

namespace {

using engine::SoundEvent;

// A play of the log: when it started, what, and for how long it would play.
struct Play {
  double time;
  std::string path;
  double duration;
};

// An addition script whose result is spoken by any recording, to hear a long last word.
class LongResultScript : public AdditionScript {
 public:
  static LongResultScript* make() { return createRetained<LongResultScript>(); }
  void setResultSound(const std::string& path) { setSound(4, path); }
};

class OperationScriptTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
    layer = engine::Layer::create();
    show(layer);
    for (int i = 0; i < 6; ++i) {
      engine::Node* node = engine::Node::create();
      node->setContentSize({100, 100});
      layer->addChild(node);
      nodes.push_back(node);
    }
  }

  void TearDown() override {
    held = nullptr;
    GameTest::TearDown();
  }

  // A script of one node a part that counts the calls of its stop handler.
  AdditionScript* additionScript(int first, const std::string& sign, int second, int sum) {
    AdditionScript* script = AdditionScript::create();
    script->addFirst(nodes[0]);
    script->addOperator(nodes[1]);
    script->addSecond(nodes[2]);
    script->addEqual(nodes[3]);
    script->addSum(nodes[4]);
    script->setFirstItemsSound(first);
    script->setOperatorSound(sign);
    script->setSecondItemsSound(second);
    script->setSumItemsSound(sum);
    watch(script);
    return script;
  }

  CompareScript* compareScript(int first, const std::string& sign, int second) {
    CompareScript* script = CompareScript::create();
    script->addFirst(nodes[0]);
    script->addOperator(nodes[1]);
    script->addSecond(nodes[2]);
    script->setFirstItemsSound(first);
    script->setOperatorSound(sign);
    script->setSecondItemsSound(second);
    watch(script);
    return script;
  }

  void watch(OperationScript* script) {
    held = script;
    script->setOnScriptStopHandler(OnScriptStopHandler::create([this] {
      ++stops;
      stopTimes.push_back(runner->now());
    }));
  }

  std::vector<Play> plays() const {
    std::vector<Play> found;
    for (const SoundEvent& event : engine::Audio::recordedEvents()) {
      if (event.isPlay) {
        const std::string full = engine::FileSystem::shared().assetRoot() + "/" + event.path;
        found.push_back({event.time, event.path, engine::Audio::lengthSeconds(full)});
      }
    }
    return found;
  }

  void speak(Local language) {
    if (language != LocalizationManager::getLocal()) LocalizationManager::changeLocalTo(language);
    engine::Audio::clearRecordedEvents();
  }

  engine::Layer* layer = nullptr;
  std::vector<engine::Node*> nodes;  // children of layer
  engine::RefPtr<OperationScript> held;  // keeps the script under test readable after it stops
  int stops = 0;
  std::vector<double> stopTimes;
};

// The parts follow one another every 1.3 s while each word is shorter than that; a
// longer recording holds the next part back until it has been heard to its end. Times
// to a tenth of a second, stop time included, from the lengths of the real files.
TEST_F(OperationScriptTest, PartsStartEveryPartLengthOrWhenTheWordBeforeHasEnded) {
  struct Case {
    const char* name;
    Local language;
    bool compare;
    std::vector<std::string> sounds;  // in order, under the language's folder
    std::vector<double> timeline;     // the parts' starts and the stop, when known by heart
  } cases[] = {
      {"3 plus 2 is 5", Local::English, false,
       {"numbers/number_3.mp3", "signs/plus.mp3", "numbers/number_2.mp3", "signs/equal.mp3", "numbers/number_5.mp3"},
       {0, 1.3, 2.6, 3.9, 5.2, 6.5}},
      {"17 minus 4 is 13", Local::Russian, false,
       {"numbers/number_17.mp3", "signs/minus.mp3", "numbers/number_4.mp3", "signs/equal.mp3", "numbers/number_13.mp3"},
       {0, 1.3, 2.6, 3.9, 5.2, 6.5}},
      {"3 less than 5", Local::English, true,
       {"numbers/number_3.mp3", "signs/less_than.mp3", "numbers/number_5.mp3"}, {0, 1.3, 2.6, 3.9}},
      {"3 less than 5", Local::Russian, true,
       {"numbers/number_3.mp3", "signs/less_than.mp3", "numbers/number_5.mp3"}, {0, 1.3, 2.6, 3.9}},
      // A recording longer than a part, in the middle and at the end.
      {"a long middle word", Local::English, true,
       {"numbers/number_9.mp3", "phrases/wrong/net.mp3", "numbers/number_2.mp3"}, {}},
      {"a long middle word", Local::Russian, true,
       {"numbers/number_9.mp3", "phrases/wrong/net.mp3", "numbers/number_2.mp3"}, {}},
      {"a long result", Local::Russian, false,
       {"numbers/number_1.mp3", "signs/plus.mp3", "numbers/number_1.mp3", "signs/equal.mp3", "phrases/wrong/ne_verno.mp3"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.language == Local::English ? " en" : " ru"));
    speak(c.language);
    stops = 0;
    stopTimes.clear();
    const double start = runner->now();
    const std::string folder = c.language == Local::English ? "sounds/en/" : "sounds/ru/";
    auto number = [&](size_t i) { return std::stoi(c.sounds[i].substr(15)); };
    OperationScript* script = nullptr;
    if (c.compare) {
      CompareScript* compare = compareScript(number(0), c.sounds[1], number(2));
      script = compare;
    } else if (c.sounds[4].rfind("numbers/", 0) == 0) {
      script = additionScript(number(0), c.sounds[1], number(2), number(4));
    } else {
      LongResultScript* longResult = LongResultScript::make();
      longResult->addFirst(nodes[0]);
      longResult->addOperator(nodes[1]);
      longResult->addSecond(nodes[2]);
      longResult->addEqual(nodes[3]);
      longResult->addSum(nodes[4]);
      longResult->setFirstItemsSound(number(0));
      longResult->setOperatorSound(c.sounds[1]);
      longResult->setSecondItemsSound(number(2));
      longResult->setResultSound(c.sounds[4]);
      watch(longResult);
      script = longResult;
    }
    script->run();
    settle(12);

    std::vector<Play> heard = plays();
    ASSERT_EQ(heard.size(), c.sounds.size());
    // Each part starts 1.3 s after the one before, or when its word has ended if later.
    std::vector<double> expected = {0};
    for (size_t i = 0; i < heard.size(); ++i) {
      expected.push_back(expected.back() + std::max(1.3, heard[i].duration));
    }
    if (!c.timeline.empty()) {
      ASSERT_EQ(expected.size(), c.timeline.size());
      for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i], c.timeline[i], 1e-9) << "a word longer than its part: " << heard[i > 0 ? i - 1 : 0].path;
      }
    }
    for (size_t i = 0; i < heard.size(); ++i) {
      EXPECT_EQ(heard[i].path, folder + c.sounds[i]) << i;
      EXPECT_NEAR(heard[i].time - start, expected[i], 0.05) << i;
      if (i > 0) {
        EXPECT_GE(heard[i].time, heard[i - 1].time + heard[i - 1].duration) << "cut short: " << i - 1;
      }
    }
    ASSERT_EQ(stops, 1);
    EXPECT_NEAR(stopTimes[0] - start, expected.back(), 0.05);
    EXPECT_GE(stopTimes[0], heard.back().time + heard.back().duration) << "the last word was cut short";
    EXPECT_FALSE(script->isRunning());
  }
}

// With sound off nothing plays, so nothing holds a part back: the plain 1.3 s timeline.
TEST_F(OperationScriptTest, WithSoundOffThePartsKeepTheirLength) {
  speak(Local::Russian);
  Settings::setSoundEnabled(false);
  compareScript(3, "signs/less_than.mp3", 5)->run();
  struct Moment {
    double at;
    int pulsing;  // the node of the part that pulses, -1 for none
  } moments[] = {{0.6, 0}, {1.9, 1}, {3.2, 2}, {4.0, -1}};
  for (const Moment& moment : moments) {
    runner->advanceTo(moment.at);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nodes[i]->scale() > 1.05f, i == moment.pulsing) << moment.at << " " << i;
  }
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(plays().empty());
}

// A stop in the middle of a part cuts the word at once; the pulse already started
// finishes on its own; the end-of-part call-back that arrives later does nothing.
TEST_F(OperationScriptTest, AStopInAPartCutsTheWordAndLetsThePulseFinish) {
  speak(Local::English);
  const double start = runner->now();
  AdditionScript* script = additionScript(3, "signs/plus.mp3", 2, 5);
  script->run();
  runner->advanceTo(start + 1.6);  // the sign's part began at 1.3
  ASSERT_GT(nodes[1]->scale(), 1.05f);
  script->stop();
  const double stoppedAt = runner->now();

  ASSERT_FALSE(engine::Audio::recordedEvents().empty());
  const SoundEvent& cut = engine::Audio::recordedEvents().back();
  EXPECT_FALSE(cut.isPlay);
  EXPECT_DOUBLE_EQ(cut.time, stoppedAt);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(script->isRunning());

  runner->step();
  EXPECT_GT(nodes[1]->scale(), 1.05f) << "the pulse goes on";
  settle(6);  // past the sign's call-back at 2.6 and where the rest would have been
  EXPECT_NEAR(nodes[1]->scale(), 1.0f, 1e-4f);
  EXPECT_EQ(nodes[1]->runningActionCount(), 0);
  EXPECT_EQ(plays().size(), 2u) << "nothing after the stop";
  EXPECT_EQ(engine::Audio::recordedEvents().size(), 3u);
  for (int i = 2; i < 5; ++i) EXPECT_NEAR(nodes[i]->scale(), 1.0f, 1e-6f) << i;
  EXPECT_EQ(stops, 1);
}

// All nodes of a part pulse together; the next part hangs on the last one added, so
// taking the pulse off the others changes nothing, and taking it off the last one (as
// rebuilding the slide does) ends the reading there.
TEST_F(OperationScriptTest, APartOfTwoNodesPulsesBothAndTheNextPartWaitsForTheLast) {
  speak(Local::English);
  for (bool dropLast : {false, true}) {
    SCOPED_TRACE(dropLast);
    const double start = runner->now();
    CompareScript* script = CompareScript::create();
    script->addFirst(nodes[0], nodes[5]);
    script->addOperator(nodes[1]);
    script->addSecond(nodes[2]);
    script->setFirstItemsSound(4);
    script->setOperatorSound("signs/more_than.mp3");
    script->setSecondItemsSound(1);
    watch(script);
    stops = 0;
    script->run();
    runner->advanceTo(start + 0.3);
    EXPECT_GT(nodes[0]->scale(), 1.05f);
    EXPECT_NEAR(nodes[0]->scale(), nodes[5]->scale(), 1e-6f);
    (dropLast ? nodes[5] : nodes[0])->stopAllActions();
    runner->advanceTo(start + 1.5);
    EXPECT_EQ(nodes[1]->scale() > 1.05f, !dropLast);
    if (dropLast) {
      EXPECT_TRUE(script->isRunning()) << "waits for the last node's call-back, which is gone";
      script->stop();
    }
    settle(3);
    EXPECT_EQ(stops, 1);
    nodes[0]->setScale(1);
    nodes[5]->setScale(1);
    engine::Audio::clearRecordedEvents();
  }
}

// The creator owns one reference, which stop gives up; a pending call-back keeps the
// script alive until it has run; only the first stop counts, also before a run.
TEST_F(OperationScriptTest, TheScriptHoldsItselfFromCreateToStop) {
  speak(Local::English);
  EXPECT_EQ(OnScriptStopHandler::create(nullptr), nullptr);

  AdditionScript* ranToEnd = additionScript(1, "signs/plus.mp3", 1, 2);
  engine::AutoreleasePool::drain();
  EXPECT_EQ(ranToEnd->referenceCount(), 2);  // ours and the test's
  ranToEnd->run();
  runner->advance(0.5);
  EXPECT_EQ(ranToEnd->referenceCount(), 3) << "the pending call-back";
  settle(7);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(ranToEnd->referenceCount(), 1) << "only the test's is left";

  AdditionScript* neverRun = additionScript(1, "signs/plus.mp3", 1, 2);
  engine::AutoreleasePool::drain();
  engine::Audio::clearRecordedEvents();
  neverRun->stop();
  neverRun->stop();
  neverRun->run();
  settle(2);
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(neverRun->referenceCount(), 1);
  EXPECT_TRUE(engine::Audio::recordedEvents().empty()) << "a script that never spoke cuts no sound";
}

}  // namespace
