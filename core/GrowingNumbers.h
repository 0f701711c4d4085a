#pragma once
// Numbers that grow with the child, an option of the grown-ups' corner (off at first:
// every task draws from its game's full range). When it is on, each kind of game starts
// at its easiest level, moves up a level after kRunUp tasks in a row answered right at
// the first try and down after kRunDown in a row that were not. Levels are kept per
// kind in the settings store, and the corner may set them.
//
// The levels (the top one of every kind is its game's full range):
//   count the things     things 0-5, 0-10, 0-19
//   missing sign         sums and differences up to 5, 10, 20 (comparisons 0 to the same)
//   compare numbers      0-9, 0-20, 0-99
//   find the pair        6, 8, 12 cards
//   move the items       up to 5 items, then up to 10
//   connect the dots, trace the digit: one level, their own draws

#include <string>

namespace GrowingNumbers {

constexpr int kRunUp = 4;
constexpr int kRunDown = 2;

bool isOn();
void setOn(bool on);

int levelCount(int kind);  // 1 for a kind whose tasks do not grow
int level(int kind);       // 0 is the easiest
void setLevel(int kind, int level);  // held to the kind's levels; starts a new run

// What the kind's draw is given now: the range of its level when the option is on, the
// top level's (the game's full range) when off. The meaning is the game's own: the most
// things, the largest number, the pairs, the most items; 0 for a kind without levels.
int range(int kind);
int rangeOfLevel(int kind, int level);
// The level as the corner shows it: "0-5", "12", ...
std::string levelLabel(int kind, int level);

// Counts the answer into the kind's run and moves its level when a run is complete; does
// nothing while the option is off.
void taskAnswered(int kind, bool rightAtFirstTry);

}  // namespace GrowingNumbers
