#pragma once
// The random choice of the next task in the rotation.

class AbstractMiniGame;

class GameList {
 public:
  enum class GameType {
    MissedSign = 0,
    CalculateThings = 1,
    DrawDigitGame = 2,
    FindPairLayer = 3,
    MoveItems = 4,
    MaxOrMinNumber = 5,
    ConnectDotsGame = 6,
  };

  // A new, initialised, autoreleased game, each kind the rotation offers equally likely
  // (all of them unless the grown-ups' corner switched some off).
  static AbstractMiniGame* getRandomGame();
  // The kind of the next game: one of those the rotation offers, not previous when the
  // corner asks for no repeats (-1: no game came before).
  static GameType chooseType(int previous = -1);
  // The kind of a game made here; -1 for anything else.
  static int typeOf(const AbstractMiniGame* game);
  // A new game of one kind; null for a kind that has no game yet.
  static AbstractMiniGame* createGame(GameType type);
};
