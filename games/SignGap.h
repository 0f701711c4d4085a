#pragma once
// The gap in a task row that the child drags a sign into (the missing sign of a sum, the
// sign between two numbers to compare): which sign lies in it, where a sign let go on it
// or beside it goes, and what OK makes of it. How a card flies is the game's own, as are
// where a drop counts as on the gap and what a drop sounds like.

#include <functional>
#include <string>

class AbstractMiniGame;
class SignCard;

class SignGap {
 public:
  // What OK does with a wrong sign in the gap. Either way the OK button stops pulsing.
  enum class WrongSign {
    // It stays there for the child to change. A sign still flying in is judged at once,
    // and a wrong one is then not told off aloud.
    Stays,
    // A sign still flying in is not judged yet. Once it has landed, a wrong one is told
    // off aloud and flies home, and the gap is empty again.
    GoesHome,
  };
  // Where a sign let go went.
  enum class Drop {
    Elsewhere,    // home; the gap did not hold it and is as it was
    IntoGap,      // onto the gap; the sign there before, if any, went home
    BackIntoGap,  // it was the gap's and goes back there
    OutOfGap,     // it was the gap's and went home; the gap is empty
  };
  // The game's moves of a card: onto the gap, and back to where it came from.
  struct Moves {
    std::function<void(SignCard*)> intoGap;
    std::function<void(SignCard*)> home;
  };

  SignGap(AbstractMiniGame& game, WrongSign wrongSign, Moves moves);

  // A new task with this question mark; nothing lies in the gap.
  void startTask(SignCard* questionMark);
  SignCard* questionMark() const { return mark; }
  // The sign in the gap (or flying into it), or null.
  SignCard* card() const { return inGap; }

  // Moves a sign let go onto the gap or home; onGap says whether the game counts it as
  // let go on the gap.
  Drop drop(SignCard* sign, bool onGap);
  // OK: the right sign is praised and ends the game, a wrong one is dealt with as the
  // game's WrongSign says, and an empty gap has its question mark pulse.
  void judge(const std::string& rightSign);

 private:
  AbstractMiniGame& game;
  WrongSign wrongSign;
  Moves moves;
  SignCard* mark = nullptr;   // the question mark; a child of the game
  SignCard* inGap = nullptr;  // a child of the game
};
