#pragma once
// The pieces the pages of the grown-ups' corner are made of: texts from the string table
// with their {placeholders} filled in, labels, bars drawn by the engine, switches and
// buttons, all laid out inside the page's box.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/DrawNode.h"
#include "engine/Geometry.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace CornerKit {

// Node tags the corner's figures and controls carry, so they can be found in the tree.
enum Tag : int {
  kGameFigure = 3500,     // + kind: "tasks · share %"
  kDayFigure = 3520,      // + days ago: tasks that day
  kSectionFigure = 3540,  // + section: "visits · slides"
  kTodayFigure = 3560,
  kWeekFigure = 3561,
  kGameBar = 3570,        // + kind
  kDayBar = 3580,         // + days ago
  kSectionBar = 3590,     // + section
  kLevelButton = 3600,    // + kind * 10 + level
  kGameSwitch = 3700,     // + kind
  kRepeatSwitch = 3710,
  kGrowingSwitch = 3711,
  kLimitButton = 3720,    // + index of the choice
  kLiftButton = 3730,
  kResetButton = 3731,
  kTab = 3800,            // + page
};

// The area a page lays itself out in, in the screen's coordinates.
struct Box {
  float left, bottom, width, height;
  float x(float share) const { return left + share * width; }
  float y(float share) const { return bottom + share * height; }
};

std::string text(const char* key);
// text(key) with each {name} replaced by its value.
std::string text(const char* key, const std::map<std::string, std::string>& values);

// A label of the corner's font, anchored at anchor, at most maxWidth wide (it shrinks).
engine::Label* label(const std::string& text, engine::Vec2 position, float height, engine::Vec2 anchor,
                     float maxWidth = 0);

// Gives every label of a column the scale of the smallest, so names line up in one size.
void sameScale(const std::vector<engine::Label*>& labels);

// A horizontal bar from (x, y) of length full (0..1 of length filled), with the part
// rightShare of it darker; drawn on a light track so an empty bar still shows.
engine::DrawNode* horizontalBar(float x, float y, float length, float thickness, float filled, float darkShare,
                                engine::Color4 colour);
// A vertical bar standing on (x, y), height length × filled.
engine::DrawNode* verticalBar(float x, float y, float length, float thickness, float filled, float darkShare,
                              engine::Color4 colour);

// A switch picture showing on or off, height high, centred at position.
engine::ImageButton* switchButton(bool on, engine::Vec2 position, float high, engine::ImageButton::Callback onClick);

// A menu holding buttons, at the origin.
engine::Menu* menuOf(const std::vector<engine::ImageButton*>& buttons);

constexpr engine::Color4 kTeal{0.18f, 0.77f, 0.71f, 1};
constexpr engine::Color4 kOrange{1.0f, 0.62f, 0.27f, 1};
constexpr engine::Color4 kBlue{0.30f, 0.59f, 1.0f, 1};

}  // namespace CornerKit
