// What the child has played and learned, as bars with their figures beside them.

#include <algorithm>
#include <sstream>
#include <string>

#include "core/GameKinds.h"
#include "core/PlayRecord.h"
#include "core/PlayTime.h"
#include "core/ScreenTable.h"
#include "core/Settings.h"
#include "engine/Node.h"
#include "shell/CornerPages.h"

using CornerKit::label;
using CornerKit::text;

namespace CornerPages {

namespace {

std::string gameName(int kind) { return text(("CORNER_GAME_" + std::to_string(kind)).c_str()); }
std::string sectionName(int section) { return text(("CORNER_SECTION_" + std::to_string(section)).c_str()); }

// Rounds to the nearest whole percent by adding half the divisor first: 2 of 3 gives (200 + 1) / 3
// = 67. With nothing played the answer is 0 instead of a division by zero.
int percent(int part, int whole) { return whole > 0 ? (part * 100 + whole / 2) / whole : 0; }

std::string minutes(int seconds) { return std::to_string(seconds / 60); }

// Splits one comma-separated string. Its order must run from Monday, because played() picks a name
// by weekday(), and spaces after a comma would stay in the names.
std::vector<std::string> dayNames() {
  std::vector<std::string> names;
  std::istringstream in(text("CORNER_DAYS"));
  for (std::string name; std::getline(in, name, ',');) names.push_back(name);
  return names;
}

// Monday 0 .. Sunday 6 of a day counted from 1 January 1970, a Thursday.
int weekday(long day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

// Skips null pieces, which label() may return, so callers need no check of their own.
void add(engine::Node* page, engine::Node* piece, int tag = engine::Node::kNoTag) {
  if (!piece) return;
  if (tag != engine::Node::kNoTag) piece->setTag(tag);
  page->addChild(piece);
}

}  // namespace

// Draws the games on the left and the days on the right, each in two passes: the first finds the
// largest count, the second draws against it. The figures are read while the page is built, so
// later play shows only after a rebuild.
engine::Node* played(Context& context) {
  const CornerKit::Box& b = context.box;
  engine::Node* page = engine::Node::create();
  const float line = b.height * 0.075f;

  // Each game: its name, a bar of the tasks played (dark: right at the first try), figures.
  int most = 1;
  // Starting from 1 keeps the bars' shares from dividing by zero when nothing has been played.
  for (int kind = 0; kind < GameKinds::kCount; ++kind) most = std::max(most, PlayRecord::total(kind).tasks);
  std::vector<engine::Label*> names, figures;
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    const PlayRecord::Tally t = PlayRecord::total(kind);
    const float y = b.y(0.9f - kind * 0.105f);
    names.push_back(label(gameName(kind), {b.x(0.02f), y}, line, {0, 0.5f}, b.width * 0.22f));
    add(page, names.back());
    // With most at 40, a game of 20 tasks and 15 right at the first try fills half the bar,
    // darkens 0.75 of that half and reads "20 · 75%".
    add(page, CornerKit::horizontalBar(b.x(0.25f), y, b.width * 0.2f, line * 0.8f, float(t.tasks) / most,
                                       t.tasks ? float(t.rightFirst) / t.tasks : 0, CornerKit::kTeal),
        CornerKit::kGameBar + kind);
    figures.push_back(label(std::to_string(t.tasks) + " · " + std::to_string(percent(t.rightFirst, t.tasks)) + "%",
                            {b.x(0.465f), y}, line, {0, 0.5f}, b.width * 0.12f));
    add(page, figures.back(), CornerKit::kGameFigure + kind);
  }
  // Each label may have been shrunk on its own to fit its column, so the sizes are evened out only
  // once all rows exist.
  CornerKit::sameScale(names);
  CornerKit::sameScale(figures);
  add(page, label(text("CORNER_PLAYED_LEGEND"), {b.x(0.02f), b.y(0.11f)}, line * 0.8f, {0, 0.5f}, b.width * 0.55f));
  add(page, label(text("CORNER_PRIVACY"), {b.x(0.02f), b.y(0.03f)}, line * 0.7f, {0, 0.5f}, b.width * 0.55f));

  // The last seven days, oldest on the left: a bar of the day's tasks each.
  add(page, label(text("CORNER_WEEK"), {b.x(0.79f), b.y(0.93f)}, line, {0.5f, 0.5f}, b.width * 0.36f));
  int mostInDay = 1;
  for (int daysAgo = 0; daysAgo < PlayRecord::kDaysKept; ++daysAgo) {
    int tasks = 0;
    for (int kind = 0; kind < GameKinds::kCount; ++kind) tasks += PlayRecord::onDay(kind, daysAgo).tasks;
    mostInDay = std::max(mostInDay, tasks);
  }
  const std::vector<std::string> days = dayNames();
  const long today = PlayRecord::today();
  for (int daysAgo = 0; daysAgo < PlayRecord::kDaysKept; ++daysAgo) {
    int tasks = 0, first = 0;
    for (int kind = 0; kind < GameKinds::kCount; ++kind) {
      tasks += PlayRecord::onDay(kind, daysAgo).tasks;
      first += PlayRecord::onDay(kind, daysAgo).rightFirst;
    }
    // With seven days kept, the oldest has daysAgo 6 and stands at 0.61, and today stands at 0.61
    // + 6 * 0.06 = 0.97.
    const float x = b.x(0.61f + (PlayRecord::kDaysKept - 1 - daysAgo) * 0.06f);
    add(page, CornerKit::verticalBar(x, b.y(0.36f), b.height * 0.4f, b.width * 0.04f, float(tasks) / mostInDay,
                                     tasks ? float(first) / tasks : 0, daysAgo == 0 ? CornerKit::kOrange : CornerKit::kBlue),
        CornerKit::kDayBar + daysAgo);
    // The figure sits just above the bar's top, so its base and length must match those given to
    // verticalBar. The product starts with a float, so tasks / mostInDay is not cut to a whole
    // number.
    add(page, label(std::to_string(tasks), {x, b.y(0.36f) + b.height * 0.4f * tasks / mostInDay + line * 0.6f}, line * 0.8f,
                    {0.5f, 0.5f}),
        CornerKit::kDayFigure + daysAgo);
    const int day = weekday(today - daysAgo);
    // A translated list with fewer names leaves the day without a label instead of reading past
    // the end.
    if (day < static_cast<int>(days.size())) add(page, label(days[day], {x, b.y(0.3f)}, line * 0.8f, {0.5f, 0.5f}));
  }
  add(page, label(text("CORNER_TIME_TODAY", {{"minutes", minutes(PlayTime::secondsToday())}}), {b.x(0.6f), b.y(0.2f)},
                  line, {0, 0.5f}, b.width * 0.38f),
      CornerKit::kTodayFigure);
  add(page, label(text("CORNER_TIME_WEEK", {{"minutes", minutes(PlayRecord::secondsInLastWeek())}}),
                  {b.x(0.6f), b.y(0.11f)}, line, {0, 0.5f}, b.width * 0.38f),
      CornerKit::kWeekFigure);
  return page;
}

// Compares sections by visits: the most visited fills its bar, and one visited half as often fills
// half.
engine::Node* learned(Context& context) {
  const CornerKit::Box& b = context.box;
  engine::Node* page = engine::Node::create();
  const float line = b.height * 0.08f;
  int most = 1;
  for (int section = 0; section < PlayRecord::kSections; ++section) most = std::max(most, PlayRecord::visits(section));
  std::vector<engine::Label*> names;
  for (int section = 0; section < PlayRecord::kSections; ++section) {
    const float y = b.y(0.88f - section * 0.13f);
    const int visits = PlayRecord::visits(section);
    const std::map<std::string, std::string> figures = {
        {"visits", std::to_string(visits)},
        {"slides", std::to_string(PlayRecord::slidesSeen(section))},
        {"number", std::to_string(11 + std::clamp(Settings::getBigNumbersProgress(), 0, 88))}};
    // The two-digit numbers also say how far the child has come.
    const bool howFar = visits > 0 && section == PlayRecord::sectionOfScreen(ScreenTable::kLearnBigNumbers);
    names.push_back(label(sectionName(section), {b.x(0.03f), y}, line, {0, 0.5f}, b.width * 0.25f));
    add(page, names.back());
    add(page, CornerKit::horizontalBar(b.x(0.3f), y, b.width * 0.3f, line * 0.8f, float(visits) / most, 0, CornerKit::kBlue),
        CornerKit::kSectionBar + section);
    // Both texts get the same values, and a value whose placeholder the chosen text lacks is
    // simply passed over. The number is 11 plus the progress held to 0..88, so it stays within
    // 11..99: progress 14 shows 25.
    add(page, label(text(howFar ? "CORNER_HOW_FAR" : "CORNER_VISITS", figures), {b.x(0.63f), y}, line, {0, 0.5f},
                    b.width * 0.35f),
        CornerKit::kSectionFigure + section);
  }
  CornerKit::sameScale(names);
  add(page, label(text("CORNER_LEARNED_LEGEND"), {b.x(0.03f), b.y(0.08f)}, line * 0.8f, {0, 0.5f}, b.width * 0.9f));
  return page;
}

}  // namespace CornerPages
