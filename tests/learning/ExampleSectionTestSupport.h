#pragma once
// The addition, subtraction and comparison sections opened from the real main menu, on
// the real pictures and voices, with the manual clock and recorded sounds: what is on
// the slide on screen, and the sounds heard with the length of each.

#include <algorithm>
#include <string>
#include <vector>

#include "core/DozenNode.h"
#include "core/BoxSprite.h"
#include "core/Local.h"
#include "core/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/FileSystem.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "learning/EndlessSectionLayer.h"
#include "learning/Slider.h"
#include "tests/support/GameTestSupport.h"

namespace example_test {

// A play of the sound log: when, what (under the language folder) and for how long.
struct Heard {
  double time;
  std::string path;
  double length;
};

class ExampleSectionTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launchToMenu();
  }

  // Opens the section of tag from the menu's arithmetic panel, in language, and lets the
  // screen slide in. The first example is being read from the tap on.
  void open(int tag, Local language = Local::English) {
    if (language != LocalizationManager::getLocal()) LocalizationManager::changeLocalTo(language);
    runner->tap(0.5f, 0.75f);  // the arithmetic button opens its panel
    settle();
    engine::ImageButton* button = test_support::find<engine::ImageButton>(tag);
    ASSERT_NE(button, nullptr);
    engine::Audio::clearRecordedEvents();
    opened = runner->now();
    tap(button);
    settle(0.3);
    section = test_support::find<EndlessSectionLayer>();
    ASSERT_NE(section, nullptr);
  }

  LayerWithOnClickHandler* slide() const { return section->getSlider()->getLayer(); }

  // Children of the slide on screen of class T, in the order they were added.
  template <class T>
  std::vector<T*> onSlide() const {
    std::vector<T*> found;
    for (engine::Node* child : slide()->children()) {
      if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
  }

  // The labels of the written row (the lower fifth of the screen), left to right.
  std::vector<engine::Label*> writtenRow() const {
    std::vector<engine::Label*> row;
    const float h = slide()->contentSize().height;
    for (engine::Label* label : onSlide<engine::Label>()) {
      if (label->position().y < 0.2f * h) row.push_back(label);
    }
    std::sort(row.begin(), row.end(), [](engine::Label* a, engine::Label* b) { return a->position().x < b->position().x; });
    return row;
  }
  std::string written() const {
    std::string text;
    for (engine::Label* label : writtenRow()) text += (text.empty() ? "" : " ") + label->text();
    return text;
  }

  void next() {
    engine::Node* menu = slide()->childWithTag(Slider::kMenuTag);
    tap(menu->childWithTag(Slider::kRightButtonTag));
  }

  std::vector<Heard> heard() const {
    std::vector<Heard> plays;
    for (const engine::SoundEvent& event : engine::Audio::recordedEvents()) {
      if (!event.isPlay) continue;
      std::string path = event.path;
      const size_t folder = path.find('/', path.find('/') + 1);  // after "sounds/xx/"
      plays.push_back({event.time, path.substr(folder + 1),
                       engine::Audio::lengthSeconds(engine::FileSystem::shared().assetRoot() + "/" + event.path)});
    }
    return plays;
  }
  std::vector<std::string> heardPaths() const {
    std::vector<std::string> paths;
    for (const Heard& h : heard()) paths.push_back(h.path);
    return paths;
  }
  size_t stopCount() const {
    const auto& events = engine::Audio::recordedEvents();
    return static_cast<size_t>(std::count_if(events.begin(), events.end(), [](const engine::SoundEvent& e) { return !e.isPlay; }));
  }

  // Back to the main menu, as the child's Back key does.
  void goToMenu() {
    runner->pressBack();
    settle(0.5);
  }

  static std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= text.size()) {
      size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

  static std::string numberSound(const std::string& text) { return "numbers/number_" + text + ".mp3"; }

  EndlessSectionLayer* section = nullptr;
  double opened = 0;  // clock when the section's button was tapped
};

}  // namespace example_test
