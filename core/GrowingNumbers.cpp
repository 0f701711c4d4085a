#include "core/GrowingNumbers.h"

#include <algorithm>
#include <vector>

#include "core/GameKinds.h"
#include "engine/KeyValueStore.h"

namespace GrowingNumbers {

namespace {

struct Levels {
  std::vector<int> ranges;  // easiest first
  int lowest;               // shown as lowest-range; a negative lowest shows the range alone
  int shownFactor;          // the range is shown multiplied by it (pairs as cards)
};

const Levels& levelsOf(int kind) {
  static const Levels none{{0}, -1, 1};
  static const Levels table[GameKinds::kCount] = {
      /* missing sign    */ {{5, 10, 20}, 0, 1},
      /* count things    */ {{5, 10, 19}, 0, 1},
      /* trace the digit */ {{0}, -1, 1},
      /* find the pair   */ {{3, 4, 6}, -1, 2},
      /* move the items  */ {{5, 10}, 2, 1},
      /* compare numbers */ {{9, 20, 99}, 0, 1},
      /* connect dots    */ {{0}, -1, 1},
  };
  return GameKinds::isKind(kind) ? table[kind] : none;
}

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
const char* const kOnKey = "levels_growing";
std::string levelKey(int kind) { return "levels_level" + std::to_string(kind); }
// Positive: right first answers in a row; negative: tasks in a row that were not.
std::string runKey(int kind) { return "levels_run" + std::to_string(kind); }

}  // namespace

bool isOn() { return store().getBool(kOnKey, false); }

void setOn(bool on) { store().setBool(kOnKey, on); }

int levelCount(int kind) { return static_cast<int>(levelsOf(kind).ranges.size()); }

int level(int kind) {
  const int stored = store().getInteger(levelKey(kind), 0);
  return stored < 0 || stored >= levelCount(kind) ? 0 : stored;
}

void setLevel(int kind, int newLevel) {
  if (!GameKinds::isKind(kind)) return;
  store().setIntegers({{levelKey(kind), std::clamp(newLevel, 0, levelCount(kind) - 1)}, {runKey(kind), 0}});
}

int rangeOfLevel(int kind, int atLevel) {
  const std::vector<int>& ranges = levelsOf(kind).ranges;
  return ranges[std::clamp(atLevel, 0, static_cast<int>(ranges.size()) - 1)];
}

int range(int kind) { return rangeOfLevel(kind, isOn() ? level(kind) : levelCount(kind) - 1); }

std::string levelLabel(int kind, int atLevel) {
  const Levels& levels = levelsOf(kind);
  const std::string shown = std::to_string(rangeOfLevel(kind, atLevel) * levels.shownFactor);
  return levels.lowest < 0 ? shown : std::to_string(levels.lowest) + "-" + shown;
}

void taskAnswered(int kind, bool rightAtFirstTry) {
  if (!isOn() || !GameKinds::isKind(kind) || levelCount(kind) < 2) return;
  int run = std::clamp(store().getInteger(runKey(kind), 0), -kRunDown, kRunUp);
  if (rightAtFirstTry) run = std::max(run, 0) + 1;
  else run = std::min(run, 0) - 1;
  const int now = level(kind);
  if (run >= kRunUp && now + 1 < levelCount(kind)) {
    setLevel(kind, now + 1);
  } else if (run <= -kRunDown && now > 0) {
    setLevel(kind, now - 1);
  } else {
    // At the top or the bottom a full run starts again, so the next move needs a whole run.
    if (run >= kRunUp || run <= -kRunDown) run = 0;
    store().setInteger(runKey(kind), run);
  }
}

}  // namespace GrowingNumbers
