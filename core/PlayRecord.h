#pragma once
// What the child has played and learned, kept in the settings store on this device and
// sent nowhere: for each kind of game the tasks played and those answered right at the
// first try, the same for each of the last seven days, the seconds played each day, and
// for each learning section its visits and the slides seen. Days are calendar days of the
// program's own clock (headless, the simulated one). A value the store holds damaged or
// out of range reads as none.

namespace PlayRecord {

constexpr int kDaysKept = 7;  // today and the six days before
constexpr int kSections = 6;  // the learning sections, in the order of their screen tags

struct Tally {
  int tasks = 0;
  int rightFirst = 0;  // answered right without a wrong answer before
};

void taskAnswered(int kind, bool rightAtFirstTry);
Tally total(int kind);
Tally onDay(int kind, int daysAgo);  // 0 is today

void addSecondsPlayed(int seconds);
int secondsOnDay(int daysAgo);
int secondsInLastWeek();  // the seven days kept, today included

// Sections are known by their index, 0 .. kSections - 1; sectionOfScreen maps a screen tag
// to it (-1 for a screen that is no learning section).
int sectionOfScreen(int screenTag);
void sectionVisited(int section);
void slideSeen(int section);
int visits(int section);
int slidesSeen(int section);

// Forgets everything above.
void reset();

// The calendar day of a moment of the program's clock, as days since 1 January 1970.
long dayOf(long seconds);
long today();

}  // namespace PlayRecord
