// The frame every mini-game shares: its margin, its caption in the current language,
// and the rules of the OK button's pulse.

#include <gtest/gtest.h>

#include <string>

#include "core/LocalizationManager.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Object.h"
#include "games/AbstractMiniGame.h"
#include "games/MissedSign.h"
#include "tests/support/GameTestSupport.h"

namespace {

// A game without a caption and without content of its own.
class CaptionlessGame : public AbstractMiniGame {
 public:
  // Autoreleased, so a test that uses the game beyond the moment holds it with a RefPtr or hands
  // it to show().
  static CaptionlessGame* create() { return engine::makeAutoreleased<CaptionlessGame>(); }
  void playTaskSound() override {}
  // With no resource to look up, the caption is expected to be an empty text, before and after a
  // language change.
  const char* getDescriptionResource() override { return nullptr; }
  void initGame() override {}
  void onAcceptButtonClick(engine::Object*) override {}
  void onCancelButtonClick(engine::Object*) override {}
};

engine::Label* caption(engine::Node* game) {
  // The caption is told from other labels by its font alone, so another label in that font could
  // be returned in its place; null when none matches.
  auto labels = test_support::findAll<engine::Label>(
      [](engine::Label* label) { return label->fontPath() == "font/caption/font.fnt"; }, game);
  return labels.empty() ? nullptr : labels.front();
}

engine::ImageButton* okButton(engine::Node* game) {
  // The button is recognised by the picture of its normal state; a renamed icon makes this return
  // null.
  auto buttons = test_support::findAll<engine::ImageButton>(
      [](engine::ImageButton* button) { return button->normalImage()->picturePath() == "games/btn_ok_icon.png"; },
      game);
  return buttons.empty() ? nullptr : buttons.front();
}

using AbstractMiniGameTest = test_support::GameTest;

TEST_F(AbstractMiniGameTest, TheWholeTaskIsDrawnAtEightyFivePercentAboutTheCentre) {
  struct Screen {
    int width, height;
  } screens[] = {{800, 480}, {1280, 768}, {1024, 768}, {2520, 1080}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    ASSERT_TRUE(launch(screen.width, screen.height));
    const engine::Size visible = engine::Director::shared().visibleSize();
    engine::RefPtr<MissedSign> game(MissedSign::create());
    EXPECT_FLOAT_EQ(game->scale(), 0.85f);
    // The bounding box has the scale in it: a visible width of 1000 gives a box 850 wide, still
    // centred at 500.
    const engine::Rect box = game->boundingBox();
    EXPECT_NEAR(box.midX(), visible.width / 2, 0.01f);
    EXPECT_NEAR(box.midY(), visible.height / 2, 0.01f);
    EXPECT_NEAR(box.size.width, 0.85f * visible.width, 0.01f);
  }
}

TEST_F(AbstractMiniGameTest, TheCaptionFollowsALanguageChange) {
  ASSERT_TRUE(launch());
  engine::RefPtr<MissedSign> game(MissedSign::create());
  engine::RefPtr<CaptionlessGame> captionless(CaptionlessGame::create());
  const std::string english = LocalizationManager::getInstanse()->getStringForKey("WHAT_SIGN_MISSING");
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(caption(game.get())->text(), english);
  EXPECT_EQ(caption(captionless.get())->text(), "");

  // Both games already exist here, so the labels they hold must take the new text without the
  // games being made again.
  LocalizationManager::changeLocalTo(Local::Russian);
  const std::string russian = LocalizationManager::getInstanse()->getStringForKey("WHAT_SIGN_MISSING");
  // Without a differing translation the next check would pass even if the caption had never
  // changed.
  EXPECT_NE(russian, english);
  EXPECT_EQ(caption(game.get())->text(), russian);
  EXPECT_EQ(caption(captionless.get())->text(), "");
}

TEST_F(AbstractMiniGameTest, TheOKPulseRunsOnceAndStopsAtTheRestingScale) {
  ASSERT_TRUE(launch());
  CaptionlessGame* game = CaptionlessGame::create();
  show(game);
  engine::ImageButton* ok = okButton(game);
  ASSERT_NE(ok, nullptr);
  // Taken before any pulse, since the later checks demand exactly this scale again, without a
  // tolerance.
  const float rest = ok->scale();

  game->buttonOK_stopFlickering();  // while still: nothing to stop
  EXPECT_EQ(ok->runningActionCount(), 0);
  runner->step();
  EXPECT_EQ(ok->scale(), rest);

  game->buttonOK_startFlickering();
  // A second start during a pulse must not stack another action on the button, hence the count of
  // 1 below.
  game->buttonOK_startFlickering();
  EXPECT_EQ(ok->runningActionCount(), 1);
  // Part of the way into the pulse the scale must lie above rest and at most 15% over it; 1e-5
  // absorbs float rounding.
  runner->advance(0.2);
  EXPECT_GT(ok->scale(), rest);
  EXPECT_LE(ok->scale(), rest * 1.15f + 1e-5f);

  game->buttonOK_stopFlickering();
  runner->step();
  EXPECT_EQ(ok->runningActionCount(), 0);
  EXPECT_EQ(ok->scale(), rest);

  game->buttonOK_startFlickering();
  EXPECT_EQ(ok->runningActionCount(), 1) << "pulses again after a stop";
}

}  // namespace
