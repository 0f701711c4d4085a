#pragma once
// The tens and the two-digit numbers sections on the real asset tree, shown straight on
// a launched game: the slide on screen, its pieces and their boxes, the navigation
// buttons and the sounds played since the section opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BoxSprite.h"
#include "core/DozenNode.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/Slider.h"
#include "tests/support/GameTestSupport.h"

namespace section_test {

inline engine::Rect worldBox(const engine::Node* node) {
  engine::Size size = node->contentSize();
  return node->toWorld().boundsOf(engine::Rect(0, 0, size.width, size.height));
}

inline engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
  float minX = std::min(a.minX(), b.minX()), minY = std::min(a.minY(), b.minY());
  return engine::Rect(minX, minY, std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY);
}

// Overlap of more than a hair: boxes that only touch do not count.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
  const float hair = 0.5f;
  return a.minX() + hair < b.maxX() && b.minX() + hair < a.maxX() && a.minY() + hair < b.maxY() &&
         b.minY() + hair < a.maxY();
}

// Something a child sees on a slide, and where.
struct Piece {
  std::string name;
  engine::Rect box;
};

class SectionTest : public test_support::GameTest {
 protected:
  // Shows screen on a launched game of width x height pixels, with no sound recorded yet.
  template <class Screen>
  Screen* open(int width = 1280, int height = 768) {
    EXPECT_TRUE(launch(width, height));
    visible = engine::Director::shared().visibleSize();
    Screen* screen = Screen::create();
    EXPECT_NE(screen, nullptr);
    show(screen);
    return screen;
  }

  // The slide layer at rest on screen (null during a move).
  LayerWithOnClickHandler* slideOnScreen() const {
    for (auto* layer : test_support::findAll<LayerWithOnClickHandler>()) {
      if (layer->position() == engine::Vec2(0, 0)) return layer;
    }
    return nullptr;
  }
  engine::ImageButton* navigation(int tag) const {
    LayerWithOnClickHandler* slide = slideOnScreen();
    engine::Node* menu = slide ? slide->childWithTag(Slider::kMenuTag) : nullptr;
    return menu ? dynamic_cast<engine::ImageButton*>(menu->childWithTag(tag)) : nullptr;
  }
  void tapNext() {
    engine::ImageButton* next = navigation(Slider::kRightButtonTag);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(test_support::isShown(next));
    tap(next);
  }
  void tapPrevious() {
    engine::ImageButton* previous = navigation(Slider::kLeftButtonTag);
    ASSERT_NE(previous, nullptr);
    ASSERT_TRUE(test_support::isShown(previous));
    tap(previous);
  }
  void finishMove() { settle(Slider::kMoveSeconds + 0.1); }

  template <class T>
  std::vector<T*> onSlide(const std::function<bool(T*)>& matches = nullptr) const {
    return test_support::findAll<T>(matches, slideOnScreen());
  }
  // The labels put straight on the slide (not those of boxes), in the order they were added.
  std::vector<engine::Label*> slideLabels() const {
    LayerWithOnClickHandler* slide = slideOnScreen();
    return onSlide<engine::Label>([slide](engine::Label* label) { return label->parent() == slide; });
  }
  engine::Label* slideLabel(const std::string& text) const {
    for (engine::Label* label : slideLabels()) {
      if (label->text() == text) return label;
    }
    return nullptr;
  }
  std::vector<engine::Sprite*> totalBars() const {
    return onSlide<engine::Sprite>([](engine::Sprite* s) { return s->picturePath() == "learn.dozens/total.png"; });
  }

  // What the child sees on the slide on screen: every box with its "10", every group,
  // every label, the bar and the navigation buttons that show.
  std::vector<Piece> slidePieces() const {
    std::vector<Piece> pieces;
    for (BoxSprite* box : onSlide<BoxSprite>()) {
      engine::Rect whole = worldBox(box);
      for (engine::Node* child : box->children()) whole = unite(whole, worldBox(child));
      pieces.push_back({"box", whole});
    }
    for (DozenNode* group : onSlide<DozenNode>()) {
      // The things themselves: the node's box also holds the gap after the last cell.
      if (group->children().empty()) continue;
      engine::Rect things = worldBox(group->children().front());
      for (engine::Node* item : group->children()) things = unite(things, worldBox(item));
      pieces.push_back({"group of " + std::to_string(group->children().size()), things});
    }
    for (engine::Label* label : slideLabels()) pieces.push_back({"label " + label->text(), worldBox(label)});
    for (engine::Sprite* bar : totalBars()) pieces.push_back({"total bar", worldBox(bar)});
    for (int tag : {Slider::kLeftButtonTag, Slider::kRightButtonTag}) {
      engine::ImageButton* button = navigation(tag);
      if (button && test_support::isShown(button)) pieces.push_back({"button " + std::to_string(tag), worldBox(button)});
    }
    return pieces;
  }
  // The in-game menu's corner tab, which sits above every slide.
  engine::Rect menuTab() const {
    auto tabs = test_support::findAll<engine::Sprite>(
        [](engine::Sprite* s) { return s->picturePath() == "gamemenu/arrow_back.png"; });
    return tabs.empty() ? engine::Rect() : worldBox(tabs.front());
  }

  // Every piece lies on screen, clear of every other and of the in-game menu's tab.
  void expectUncluttered(std::vector<Piece> pieces, const std::string& slide) const {
    pieces.push_back({"menu tab", menuTab()});
    const engine::Rect screen(0, 0, visible.width, visible.height);
    for (size_t i = 0; i < pieces.size(); ++i) {
      const engine::Rect& box = pieces[i].box;
      EXPECT_TRUE(box.minX() >= -0.5f && box.minY() >= -0.5f && box.maxX() <= screen.maxX() + 0.5f &&
                  box.maxY() <= screen.maxY() + 0.5f)
          << slide << ": " << pieces[i].name << " runs off screen";
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        EXPECT_FALSE(overlap(box, pieces[j].box)) << slide << ": " << pieces[i].name << " overlaps " << pieces[j].name;
      }
    }
  }

  // The sounds started since the last call, as paths under the language's folder.
  std::vector<std::string> takePlays() {
    std::vector<std::string> plays;
    for (const engine::SoundEvent& event : engine::Audio::recordedEvents()) {
      if (event.isPlay) plays.push_back(event.path.substr(event.path.find('/', std::string("sounds/").size()) + 1));
    }
    engine::Audio::clearRecordedEvents();
    return plays;
  }

  engine::Size visible;
};

}  // namespace section_test
