// A reading cut short in the middle, in each section whose slides are read aloud: a move to
// the next slide and the Back key both cut the word at once; after a move only the new
// slide is read, from the moment it has arrived; after Back nothing more is heard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenTable.h"
#include "learning/Slider.h"
#include "shell/MenuLayer.h"
#include "tests/learning/ExampleSectionTestSupport.h"

namespace {

using ReadingCutShortTest = example_test::ExampleSectionTest;

TEST_F(ReadingCutShortTest, AMoveOrBackInTheMiddleOfAReadingCutsItAtOnce) {
  struct Section {
    const char* name;
    int tag;
    size_t parts;  // words in a whole reading
  } sections[] = {
      {"addition", ScreenTable::kLearnAddition, 5},
      {"subtraction", ScreenTable::kLearnSubtraction, 5},
      {"comparison", ScreenTable::kLearnCompare, 3},
  };
  for (const Section& s : sections) {
    for (bool back : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (back ? ", Back" : ", next slide"));
      open(s.tag);
      runner->advanceTo(opened + 1.9);
      ASSERT_EQ(heard().size(), 2u) << "the sign is being read";
      engine::Audio::clearRecordedEvents();
      const double cut = runner->now();
      if (back) {
        runner->pressBack();
      } else {
        next();
      }
      const auto& events = engine::Audio::recordedEvents();
      ASSERT_FALSE(events.empty());
      EXPECT_FALSE(events.front().isPlay) << "the word is cut first";
      EXPECT_NEAR(events.front().time, cut, 0.02);

      if (back) {
        settle(8);  // past where the rest of the reading would have been
        EXPECT_TRUE(heard().empty()) << "nothing more from the section left";
        EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
        continue;
      }
      settle(Slider::kMoveSeconds + 0.2);
      const std::vector<std::string> shown = words(written());
      settle(8);
      const std::vector<example_test::Heard> plays = heard();
      ASSERT_EQ(plays.size(), s.parts) << "the new slide only, read once";
      EXPECT_EQ(plays.front().path, numberSound(shown.front()));
      EXPECT_EQ(plays.back().path, numberSound(shown.back()));
      EXPECT_NEAR(plays.front().time - cut, Slider::kMoveSeconds, 0.05) << "read when it has arrived";
      EXPECT_EQ(stopCount(), 2u) << "the cut, and the new reading's end";
      goToMenu();
    }
  }
}

}  // namespace
