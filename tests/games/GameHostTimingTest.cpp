// The game host against the child's timing: what a tap, a drag, OK, Back or home may
// make heard, and what may start, while a game drops in, once it has landed, once its
// answer is judged and while it flies out; and the praise heard whole before the next task.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameMenu.h"
#include "core/Settings.h"
#include "engine/Audio.h"
#include "engine/FileSystem.h"
#include "engine/ImageButton.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "games/GameMapLayer.h"
#include "games/MissedSign.h"
#include "engine/Director.h"
#include "games/PraiseBurst.h"
#include "games/SignCard.h"
#include "shell/MenuLayer.h"
#include "tests/support/GameTestSupport.h"

namespace {

using engine::Vec2;

enum class Phase { Dropping, Landed, Judged, FlyingOut };
enum class Input { TapNumber, DragRightSignAndOK, OKAgain, Back, Home };

const char* const kTask = "games/gm_tsk_missed_sign.mp3";

class GameHostTimingTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
  }

  void startHost() {
    host = GameMapLayer::createWithGame(MissedSign::create());
    show(host);
    engine::Audio::clearRecordedEvents();
  }
  MissedSign* game() const { return dynamic_cast<MissedSign*>(host->getCurrentGame()); }
  SignCard* card(int tag) const { return test_support::find<SignCard>(tag, game()); }
  engine::ImageButton* buttonWithPicture(const std::string& picture) const {
    auto found = test_support::findAll<engine::ImageButton>(
        [&](engine::ImageButton* b) { return b->normalImage()->picturePath() == picture; }, game());
    return found.empty() ? nullptr : found.front();
  }

  // Drags card from where it lies onto the gap, following the game while it moves.
  void dragIntoGap(SignCard* dragged) {
    MissedSign* g = game();
    SignCard* gap = card(MissedSign::kGapTag);
    ASSERT_TRUE(g && dragged && gap);
    const Vec2 from = dragged->position();
    runner->touchDownAt(g->convertToWorld(from));
    runner->step();
    runner->touchMoveAt(g->convertToWorld((from + gap->position()) * 0.5f));
    runner->step();
    runner->touchMoveAt(g->convertToWorld(gap->position()));
    runner->step();
    runner->touchUpAt(g->convertToWorld(gap->position()));
    runner->step();
  }
  void pressOK() { tap(buttonWithPicture("games/btn_ok_icon.png")); }
  void answerRight() {
    dragIntoGap(card(MissedSign::kRightAnswerTag));
    runner->advance(0.3);
    pressOK();
  }

  void reach(Phase phase) {
    switch (phase) {
      case Phase::Dropping: runner->advance(0.85); break;  // the last 0.2 s of the drop
      case Phase::Landed: runner->advance(1.1); break;
      case Phase::Judged:
        runner->advance(1.1);
        answerRight();
        break;
      case Phase::FlyingOut:
        runner->advance(1.1);
        answerRight();
        runner->advance(0.1);
        break;
    }
  }

  void give(Input input) {
    switch (input) {
      case Input::TapNumber: tap(test_support::findAll<SignCard>([](SignCard* c) {
                                   return c->tag() == MissedSign::kTaskCardTag && c->getText() != "=";
                                 }, game()).back());
        break;
      case Input::DragRightSignAndOK:
        dragIntoGap(card(MissedSign::kRightAnswerTag));
        runner->advance(0.3);
        pressOK();
        break;
      case Input::OKAgain: pressOK(); break;
      case Input::Back: runner->pressBack(); break;
      case Input::Home: tap(test_support::find(GameMenu::kHomeTag, host), 0.9f, 0.9f); break;
    }
  }

  // The sounds started since the log had `from` lines.
  std::vector<std::string> playsSince(size_t from) const {
    std::vector<std::string> plays;
    const std::vector<std::string> log = test_support::soundLog();
    for (size_t i = from; i < log.size(); ++i)
      if (log[i].rfind("play ", 0) == 0) plays.push_back(log[i].substr(5));
    return plays;
  }

  GameMapLayer* host = nullptr;
};

struct TimingCase {
  Phase phase;
  Input input;
  const char* heard;  // the one sound the input may start at once; null: none at all
};

std::string name(const TimingCase& c) {
  const char* phases[] = {"dropping", "landed", "judged", "flying out"};
  const char* inputs[] = {"tap a number", "drag the right sign and OK", "OK again", "Back", "home"};
  return std::string(inputs[static_cast<int>(c.input)]) + " while " + phases[static_cast<int>(c.phase)];
}

TEST_F(GameHostTimingTest, EachInputAtEachPhaseStartsOnlyWhatItMay) {
  const TimingCase cases[] = {
      {Phase::Dropping, Input::TapNumber, nullptr},
      {Phase::Dropping, Input::DragRightSignAndOK, nullptr},
      {Phase::Dropping, Input::Back, nullptr},
      {Phase::Dropping, Input::Home, nullptr},
      {Phase::Landed, Input::TapNumber, "numbers/number_"},
      {Phase::Landed, Input::DragRightSignAndOK, "phrases/correct/"},
      {Phase::Landed, Input::Back, nullptr},
      {Phase::Landed, Input::Home, nullptr},
      {Phase::Judged, Input::TapNumber, nullptr},
      {Phase::Judged, Input::OKAgain, nullptr},
      {Phase::Judged, Input::Back, nullptr},
      {Phase::Judged, Input::Home, nullptr},
      {Phase::FlyingOut, Input::TapNumber, nullptr},
      {Phase::FlyingOut, Input::OKAgain, nullptr},
      {Phase::FlyingOut, Input::Back, nullptr},
      {Phase::FlyingOut, Input::Home, nullptr},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(name(c));
    startHost();
    // The open menu takes every touch but its own, so it opens once the answer is given:
    // while the game drops, or just after the answer, sliding out still.
    const bool answers = c.phase == Phase::Judged || c.phase == Phase::FlyingOut;
    if (c.input == Input::Home && !answers) tap(test_support::find(GameMenu::kArrowTag, host));
    reach(c.phase);
    if (c.input == Input::Home && answers) {
      tap(test_support::find(GameMenu::kArrowTag, host));
      runner->advance(0.15);
    }
    const size_t before = test_support::soundLog().size();
    give(c.input);
    const bool leaves = c.input == Input::Back || c.input == Input::Home;
    if (leaves) {
      // Everything stops at once, and nothing of the game that is left speaks again.
      ASSERT_GT(test_support::soundLog().size(), before);
      EXPECT_EQ(test_support::soundLog()[before], "stop");
      runner->advance(5);
      EXPECT_EQ(playsSince(before), std::vector<std::string>{});
      EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
      continue;
    }
    runner->advance(0.3);
    std::vector<std::string> plays = playsSince(before);
    // A game that lands meanwhile speaks its task, and a sign names itself as it lands on
    // the question mark: neither is the judging's doing.
    plays.erase(std::remove_if(plays.begin(), plays.end(),
                               [](const std::string& p) {
                                 return p.find(kTask) != std::string::npos || p.find("/signs/") != std::string::npos;
                               }),
                plays.end());
    if (c.heard) {
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_NE(plays[0].find(c.heard), std::string::npos) << plays[0];
    } else {
      EXPECT_EQ(plays, std::vector<std::string>{});
    }
    // A game that drops in or is judged starts nothing: it neither leaves early nor twice.
    if (c.phase == Phase::Dropping) {
      runner->advance(0.5);
      SignCard* gap = card(MissedSign::kGapTag);
      SignCard* right = card(MissedSign::kRightAnswerTag);
      ASSERT_TRUE(gap && right);
      EXPECT_EQ(gap->parent(), game());
      EXPECT_NE(right->position(), gap->position()) << "the sign was let into the gap";
    }
  }
}

// Every game leaving empties the picture cache; the next game's frame is decoded while the
// last one flies out, not in the frame that builds it.
TEST_F(GameHostTimingTest, TheNextGameFindsItsFrameDecodedAhead) {
  startHost();
  const auto nextGame = [this] {
    runner->advance(1.1);  // landed
    engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCanceled, host->getCurrentGame());
    runner->advance(0.5);  // flown out; the next one is built
  };
  nextGame();  // the first game goes; the next one holds the frame's pictures
  const std::vector<std::string> frame = AbstractMiniGame::framePictures();
  std::vector<size_t> before;
  for (const std::string& picture : frame) before.push_back(engine::TextureCache::shared().decodedOnTheSpot(picture));
  AbstractMiniGame* second = host->getCurrentGame();
  nextGame();
  ASSERT_NE(host->getCurrentGame(), second);
  ASSERT_NE(host->getCurrentGame(), nullptr);
  for (size_t i = 0; i < frame.size(); ++i) {
    EXPECT_EQ(engine::TextureCache::shared().decodedOnTheSpot(frame[i]), before[i]) << frame[i];
    EXPECT_TRUE(engine::TextureCache::shared().contains(frame[i])) << frame[i] << " went with the last game";
  }
}

TEST_F(GameHostTimingTest, ThePraiseIsHeardWholeBeforeTheNextTaskSpeaks) {
  startHost();
  runner->advance(1.1);
  const engine::FileSystem& files = engine::FileSystem::shared();
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // The rotation brings any kind next; the round is played on a missing-sign task.
    if (!game()) {
      host->onGameClosed_RemoveGame();
      host->setGame(MissedSign::create());
      runner->advance(1.1);
    }
    const size_t before = engine::Audio::recordedEvents().size();
    answerRight();
    runner->advance(6);
    std::vector<engine::SoundEvent> events;
    for (auto e = engine::Audio::recordedEvents().begin() + before; e != engine::Audio::recordedEvents().end(); ++e)
      if (e->path.find("/signs/") == std::string::npos) events.push_back(*e);  // the dropped sign's name
    ASSERT_EQ(events.size(), 2u);
    ASSERT_NE(events[0].path.find("phrases/correct/"), std::string::npos);
    ASSERT_NE(events[1].path.find("/games/"), std::string::npos) << "the next game's task";
    const double praiseEnds = events[0].time + engine::Audio::lengthSeconds(files.assetRoot() + "/" + events[0].path);
    const double landed = events[0].time + 0.25 + 1.0;
    EXPECT_GE(events[1].time, praiseEnds - 1e-6) << events[0].path << " was cut";
    EXPECT_LE(events[1].time, std::max(praiseEnds, landed) + 0.05) << "the next task came late";
  }
}

}  // namespace

namespace {

// The answer is seen as well as heard: over a right one a big star pops up in a burst of stars,
// a wrong one shakes the task, which then stands exactly where it stood.
TEST_F(GameHostTimingTest, RightAndWrongAnswersAreSeenWithSoundOnOrOff) {
  struct Case {
    const char* name;
    bool soundOn;
    bool right;
  } cases[] = {{"right, sound on", true, true},   {"right, sound off", false, true},
               {"wrong, sound on", true, false},  {"wrong, sound off", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::setSoundEnabled(c.soundOn);
    startHost();
    runner->advance(1.1);
    MissedSign* played = game();
    dragIntoGap(card(c.right ? MissedSign::kRightAnswerTag : MissedSign::kOtherAnswerTag));
    runner->advance(0.3);
    const Vec2 rest = played->position();
    pressOK();
    runner->advance(0.05);
    PraiseBurst* burst = test_support::find<PraiseBurst>(engine::Node::kNoTag, host);
    EXPECT_EQ(burst != nullptr, c.right);
    if (burst) {
      // From the answer itself, the sign on the question mark, and large enough to notice.
      auto* gapCard = card(MissedSign::kGapTag);
      ASSERT_NE(gapCard, nullptr);
      const engine::Size gapSize = gapCard->contentSize();
      const Vec2 gap = gapCard->convertToWorld({0.5f * gapSize.width, 0.5f * gapSize.height});
      // (The board has begun to leave since; the burst stays where the answer was.)
      const float near = 0.02f * engine::Director::shared().visibleSize().height;
      EXPECT_NEAR(burst->convertToWorld({0, 0}).x, gap.x, near);
      EXPECT_NEAR(burst->convertToWorld({0, 0}).y, gap.y, near);
      runner->advance(0.25);
      float largest = 0;
      for (engine::Node* piece : burst->children()) largest = std::max(largest, piece->boundingBox().size.height);
      EXPECT_GE(largest, 0.3f * engine::Director::shared().visibleSize().height);
    }
    if (!c.right) {
      EXPECT_NE(played->position(), rest) << "a wrong answer is not seen";
    }
    runner->advance(PraiseBurst::kSeconds - (burst ? 0.25 : 0) + 0.1);
    EXPECT_EQ(test_support::find<PraiseBurst>(engine::Node::kNoTag, host), nullptr) << "the stars are gone";
    if (!c.right) {
      EXPECT_NEAR(played->position().x, rest.x, 0.01f);
      EXPECT_NEAR(played->position().y, rest.y, 0.01f);
      EXPECT_EQ(host->getCurrentGame(), played);
    }
  }
  Settings::setSoundEnabled(true);
}

// Every game of the rotation can say its task again, but only while it can be played.
TEST_F(GameHostTimingTest, TheSpeakerButtonSaysTheTaskAgainOnlyWhileTheGameIsStill) {
  startHost();
  auto speaker = [&] { return buttonWithPicture("games/btn_task_sound.png"); };
  ASSERT_NE(speaker(), nullptr);
  runner->advance(0.5);
  EXPECT_FALSE(test_support::isShown(speaker())) << "offered while dropping in";
  runner->advance(0.6);
  ASSERT_TRUE(test_support::isShown(speaker()));
  tap(test_support::findAll<SignCard>([](SignCard* c) { return c->tag() == MissedSign::kTaskCardTag; }, game())
          .front());  // the first tap cuts the task
  size_t before = test_support::soundLog().size();
  tap(speaker());
  EXPECT_EQ(playsSince(before), std::vector<std::string>{std::string("sounds/en/") + kTask});

  answerRight();
  EXPECT_FALSE(test_support::isShown(speaker())) << "offered once judged";
  runner->advance(0.1);
  before = test_support::soundLog().size();
  runner->tapAt(speaker()->convertToWorld({0.5f * speaker()->contentSize().width, 0.5f * speaker()->contentSize().height}));
  EXPECT_EQ(playsSince(before), std::vector<std::string>{});
}

}  // namespace
