#pragma once
// The kinds of game in the rotation, by the values the game list gives them, as the
// services below the games (the play record, the choices of the grown-ups' corner) know
// them. Learning sections are known by their screen tags (core/ScreenTable.h).

namespace GameKinds {

enum Kind : int {
  kMissedSign = 0,
  kCountThings = 1,
  kTraceDigit = 2,
  kFindPair = 3,
  kMoveItems = 4,
  kCompareNumbers = 5,
  kConnectDots = 6,
};
constexpr int kCount = 7;

inline bool isKind(int kind) { return kind >= 0 && kind < kCount; }

}  // namespace GameKinds
