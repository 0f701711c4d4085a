#pragma once
// A daily time limit, an option of the grown-ups' corner (off at first). Once today's
// play reaches it, the game host at its next task and a learning section at its next
// slide rest say goodbye and show the resting screen; only the grown-ups' gate lifts the
// limit, for the rest of that day.

#include <vector>

namespace DailyLimit {

const std::vector<int>& choices();  // the minutes a grown-up may choose; 0 is off, first
int minutes();                      // a stored value that is no choice means off
void setMinutes(int minutes);       // a value that is no choice is refused

bool isLiftedToday();
void liftForToday();

bool isReached();

}  // namespace DailyLimit
