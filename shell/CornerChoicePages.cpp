// What a grown-up chooses: the games the rotation offers, numbers that grow with the
// child, the daily time limit; and the erasing of the progress.

#include <algorithm>
#include <string>
#include <vector>

#include "core/DailyLimit.h"
#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/PlayRecord.h"
#include "core/PlayTime.h"
#include "core/Rotation.h"
#include "core/TextButton.h"
#include "engine/Node.h"
#include "shell/CornerPages.h"

using CornerKit::label;
using CornerKit::text;

namespace CornerPages {

namespace {

const uint8_t kDimmed = 140;  // levels while the numbers do not grow: kept, not used

// The text key ends in the kind's number, so kind 3 reads CORNER_GAME_3; each kind below
// GameKinds::kCount needs such an entry in the string table.
std::string gameName(int kind) { return text(("CORNER_GAME_" + std::to_string(kind)).c_str()); }

// A piece that could not be made is left out, and the rest of the page still goes up.
void add(engine::Node* page, engine::Node* piece) {
  if (piece) page->addChild(piece);
}

// Hands the button back, null included, so that a button can be made, tagged and collected in one
// expression.
engine::ImageButton* tagged(engine::ImageButton* button, int tag) {
  if (button) button->setTag(tag);
  return button;
}

}  // namespace

// The page number is the index into keys, so their order has to follow the page constants. A
// number out of range gets the first key, the counterpart of the played page that build() falls
// back to.
const char* tabKey(int page) {
  static const char* const keys[kPageCount] = {"CORNER_TAB_PLAYED", "CORNER_TAB_LEARNED", "CORNER_TAB_OFFERED",
                                               "CORNER_TAB_NUMBERS", "CORNER_TAB_TIME"};
  return page >= 0 && page < kPageCount ? keys[page] : keys[0];
}

// Each call makes a new page from the settings as they stand. The buttons keep a reference to
// context, so it has to outlive the page.
engine::Node* build(int page, Context& context) {
  switch (page) {
    case kLearned: return learned(context);
    case kGames: return games(context);
    case kNumbers: return numbers(context);
    case kTime: return time(context);
    default: return played(context);
  }
}

// Each switch captures the value read while the page is built and writes its opposite. A page left
// standing after a tap would write that same value again, so context.changed() has to follow every
// setting.
engine::Node* games(Context& context) {
  const CornerKit::Box& b = context.box;
  engine::Node* page = engine::Node::create();
  const float line = b.height * 0.08f, high = b.height * 0.13f;
  std::vector<engine::ImageButton*> buttons;
  std::vector<engine::Label*> names;
  // Kind 5, for example, goes to the right column (0.54) in row 5 % 4 = 1, at height 0.88 - 0.15 =
  // 0.73. A fourth row lies at 0.43, clear of the repeat switch at 0.24.
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    // Four games on the left, three on the right.
    const float x = b.x(kind < 4 ? 0.06f : 0.54f), y = b.y(0.88f - (kind % 4) * 0.15f);
    const bool on = Rotation::offers(kind);
    buttons.push_back(tagged(CornerKit::switchButton(on, {x, y}, high,
                                                     [kind, on, &context](engine::ImageButton*) {
                                                       Rotation::setOffered(kind, !on);
                                                       context.changed();
                                                     }),
                             CornerKit::kGameSwitch + kind));
    names.push_back(label(gameName(kind), {x + high * 0.75f, y}, line, {0, 0.5f}, b.width * 0.36f));
    add(page, names.back());
  }
  // Waits until the loop has collected all the names, since they are to share one scale.
  CornerKit::sameScale(names);
  const bool avoid = Rotation::avoidsRepeats();
  const float y = b.y(0.24f);
  buttons.push_back(tagged(CornerKit::switchButton(avoid, {b.x(0.06f), y}, high,
                                                   [avoid, &context](engine::ImageButton*) {
                                                     Rotation::setAvoidsRepeats(!avoid);
                                                     context.changed();
                                                   }),
                           CornerKit::kRepeatSwitch));
  add(page, label(text("CORNER_NO_REPEATS"), {b.x(0.06f) + high * 0.75f, y}, line, {0, 0.5f}, b.width * 0.85f));
  add(page, label(text("CORNER_OFFERED_NOTE"), {b.x(0.03f), b.y(0.1f)}, line * 0.8f, {0, 0.5f}, b.width * 0.94f));
  add(page, CornerKit::menuOf(buttons));
  return page;
}

// Lists the kinds that have levels to choose from, one row each, with the current level's button
// marked. The levels stay on show while growing is off.
engine::Node* numbers(Context& context) {
  const CornerKit::Box& b = context.box;
  engine::Node* page = engine::Node::create();
  const float line = b.height * 0.075f, high = b.height * 0.13f;
  std::vector<engine::ImageButton*> buttons;
  const bool growing = GrowingNumbers::isOn();
  buttons.push_back(tagged(CornerKit::switchButton(growing, {b.x(0.06f), b.y(0.88f)}, high,
                                                   [growing, &context](engine::ImageButton*) {
                                                     GrowingNumbers::setOn(!growing);
                                                     context.changed();
                                                   }),
                           CornerKit::kGrowingSwitch));
  add(page, label(text("CORNER_GROWING"), {b.x(0.06f) + high * 0.75f, b.y(0.88f)}, line, {0, 0.5f}, b.width * 0.8f));

  int row = 0;
  std::vector<engine::Label*> names;
  // As wide as a column allows, and no taller than a row leaves room for.
  const float buttonWidth = std::min(b.width * 0.17f, b.height * 0.34f);
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    const int levels = GrowingNumbers::levelCount(kind);
    // With fewer than two levels there is nothing to choose. Skipping comes before row is
    // advanced, so such a kind leaves no gap.
    if (levels < 2) continue;
    // Rows count the kinds shown, not the kind numbers: the first lies at 0.71, the second at
    // 0.59, the third at 0.47.
    const float y = b.y(0.71f - row++ * 0.12f);
    names.push_back(label(gameName(kind), {b.x(0.03f), y}, line, {0, 0.5f}, b.width * 0.3f));
    add(page, names.back());
    for (int level = 0; level < levels; ++level) {
      std::string shown = GrowingNumbers::levelLabel(kind, level);
      if (kind == GameKinds::kFindPair) shown = text("CORNER_LEVEL_CARDS", {{"label", shown}});
      engine::ImageButton* button =
          TextButton::create(shown, buttonWidth, level == GrowingNumbers::level(kind), [kind, level, &context](engine::ImageButton*) {
            GrowingNumbers::setLevel(kind, level);
            context.changed();
          });
      if (!button) continue;
      // Ten tags are set aside for each kind: kind 3 at level 2 gets kLevelButton + 32. An
      // eleventh level would run into the next kind's tags.
      button->setTag(CornerKit::kLevelButton + kind * 10 + level);
      // Levels 0, 1 and 2 stand at 0.45, 0.635 and 0.82 of the width; a step of 0.185 leaves a
      // narrow gap between buttons of at most 0.17.
      button->setPosition({b.x(0.45f + level * 0.185f), y});
      // Only the look changes: the tap handler stays, so a level can be picked before growing is
      // switched on.
      if (!growing) button->setOpacity(kDimmed);
      buttons.push_back(button);
    }
  }
  CornerKit::sameScale(names);
  // The note takes both run lengths from the constants, so its figures follow them when they
  // change.
  add(page, label(text("CORNER_GROWING_NOTE", {{"up", std::to_string(GrowingNumbers::kRunUp)},
                                               {"down", std::to_string(GrowingNumbers::kRunDown)}}),
                  {b.x(0.03f), b.y(0.01f)}, line * 0.65f, {0, 0}, b.width * 0.94f));
  add(page, CornerKit::menuOf(buttons));
  return page;
}

engine::Node* time(Context& context) {
  const CornerKit::Box& b = context.box;
  engine::Node* page = engine::Node::create();
  const float line = b.height * 0.08f;
  std::vector<engine::ImageButton*> buttons;

  add(page, label(text("CORNER_LIMIT"), {b.x(0.03f), b.y(0.88f)}, line, {0, 0.5f}, b.width * 0.9f));
  const std::vector<int>& choices = DailyLimit::choices();
  for (size_t i = 0; i < choices.size(); ++i) {
    const int minutes = choices[i];
    const std::string shown =
        minutes == 0 ? text("CORNER_LIMIT_OFF") : text("CORNER_MINUTES", {{"minutes", std::to_string(minutes)}});
    engine::ImageButton* button =
        TextButton::create(shown, b.width * 0.175f, minutes == DailyLimit::minutes(), [minutes, &context](engine::ImageButton*) {
          DailyLimit::setMinutes(minutes);
          context.changed();
        });
    if (!button) continue;
    // The tag follows the place in the list, not the minutes, so reordering the choices moves the
    // tags.
    button->setTag(CornerKit::kLimitButton + static_cast<int>(i));
    // Five choices fill the row, from 0.11 to 0.89; a sixth would land at 1.085, past the edge.
    button->setPosition({b.x(0.11f + i * 0.195f), b.y(0.7f)});
    buttons.push_back(button);
  }

  // Whole minutes, rounded down: 119 seconds show as 1.
  std::string today = text("CORNER_TIME_TODAY", {{"minutes", std::to_string(PlayTime::secondsToday() / 60)}});
  // A lift is mentioned only while a limit is set, and it takes precedence over the note that the
  // limit is reached.
  if (DailyLimit::minutes() > 0 && DailyLimit::isLiftedToday()) today += "   " + text("CORNER_LIMIT_LIFTED");
  else if (DailyLimit::isReached()) today += "   " + text("CORNER_LIMIT_REACHED");
  if (engine::Label* shown = label(today, {b.x(0.03f), b.y(0.5f)}, line, {0, 0.5f}, b.width * 0.94f)) {
    shown->setTag(CornerKit::kTodayFigure);
    page->addChild(shown);
  }
  if (DailyLimit::isReached()) {
    engine::ImageButton* lift = TextButton::create(text("CORNER_LIFT"), b.width * 0.3f, false, [&context](engine::ImageButton*) {
      DailyLimit::liftForToday();
      context.changed();
    });
    if (lift) {
      lift->setTag(CornerKit::kLiftButton);
      lift->setPosition({b.x(0.2f), b.y(0.33f)});
      buttons.push_back(lift);
    }
  }

  // Erasing the progress asks twice: the first tap only arms the button.
  engine::ImageButton* reset = TextButton::create(text(context.resetArmed ? "CORNER_RESET_CONFIRM" : "CORNER_RESET"),
                                                  b.width * 0.3f, context.resetArmed, [&context](engine::ImageButton*) {
                                                    // Reads the flag at the moment of the tap, from
                                                    // context, where it outlasts the page. The first tap
                                                    // finds it false and only sets it; the second erases
                                                    // the record and clears it, so another erasure again
                                                    // takes two taps.
                                                    if (context.resetArmed) PlayRecord::reset();
                                                    context.resetArmed = !context.resetArmed;
                                                    context.changed();
                                                  });
  if (reset) {
    reset->setTag(CornerKit::kResetButton);
    reset->setPosition({b.x(0.8f), b.y(0.12f)});
    buttons.push_back(reset);
  }
  add(page, CornerKit::menuOf(buttons));
  return page;
}

}  // namespace CornerPages
