#pragma once
// The time the child plays, on the program's own clock (headless, the simulated one): it
// runs while the game host or a learning section is on screen and is added to the day's
// play record whenever it is taken, at the latest when the screen goes.

namespace PlayTime {

void begin();  // a screen of play came on
void end();    // it went
// Adds the seconds since the last time to the play record.
void flush();
// Today's play, what runs now included.
int secondsToday();

}  // namespace PlayTime
