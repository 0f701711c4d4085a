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

  // A new, initialised, autoreleased game, each kind that exists equally likely.
  static AbstractMiniGame* getRandomGame();
  // A new game of one kind; null for a kind that has no game yet.
  static AbstractMiniGame* createGame(GameType type);
};
