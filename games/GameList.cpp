/*
 * Keeps one table that ties each game kind to a function that makes the game and a test that
 * recognises it, and answers the questions about kinds from that table. A random game is made in
 * two steps: a kind is picked from those the rotation offers, then the table's maker for it is
 * called. Kinds travel as plain integers outside this code, so the enum values and the GameKinds
 * constants have to agree.
 */
#include "games/GameList.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/GameKinds.h"
#include "core/Random.h"
#include "core/Rotation.h"
#include "games/CalculateThings.h"
#include "games/ConnectDotsGame.h"
#include "games/DrawDigitGame.h"
#include "games/FindPairLayer.h"
#include "games/MaxOrMinNumber.h"
#include "games/MissedSign.h"
#include "games/MoveItems.h"

namespace {

struct GameEntry {
  GameList::GameType type;
  AbstractMiniGame* (*create)();
  bool (*is)(const AbstractMiniGame*);
};

// One line of the registry: how to make a game of this class and how to know one.
template <class Game>
GameEntry entry(GameList::GameType type) {
  // Neither lambda captures anything, so both convert to the plain function pointers of GameEntry;
  // the cast gives the maker the common return type that its pointer needs.
  return {type, [] { return static_cast<AbstractMiniGame*>(Game::create()); },
          [](const AbstractMiniGame* game) { return dynamic_cast<const Game*>(game) != nullptr; }};
}

// The games of the rotation, in value order. A new game adds its line here.
const std::vector<GameEntry>& registry() {
  // Built on the first call and kept from then on, so the order in which other files' statics are
  // initialised does not matter.
  static const std::vector<GameEntry> games = {
      entry<MissedSign>(GameList::GameType::MissedSign),
      entry<CalculateThings>(GameList::GameType::CalculateThings),
      entry<DrawDigitGame>(GameList::GameType::DrawDigitGame),
      entry<FindPairLayer>(GameList::GameType::FindPairLayer),
      entry<MoveItems>(GameList::GameType::MoveItems),
      entry<MaxOrMinNumber>(GameList::GameType::MaxOrMinNumber),
      entry<ConnectDotsGame>(GameList::GameType::ConnectDotsGame),
  };
  return games;
}

// Kinds are compared and handed on as integers, so a renumbered enum value stops the build here
// instead of choosing or recording another game.
static_assert(static_cast<int>(GameList::GameType::MissedSign) == GameKinds::kMissedSign &&
                  static_cast<int>(GameList::GameType::CalculateThings) == GameKinds::kCountThings &&
                  static_cast<int>(GameList::GameType::DrawDigitGame) == GameKinds::kTraceDigit &&
                  static_cast<int>(GameList::GameType::FindPairLayer) == GameKinds::kFindPair &&
                  static_cast<int>(GameList::GameType::MoveItems) == GameKinds::kMoveItems &&
                  static_cast<int>(GameList::GameType::MaxOrMinNumber) == GameKinds::kCompareNumbers &&
                  static_cast<int>(GameList::GameType::ConnectDotsGame) == GameKinds::kConnectDots,
              "the kinds the services know are the game list's");

}  // namespace

AbstractMiniGame* GameList::getRandomGame() { return createGame(chooseType()); }

GameList::GameType GameList::chooseType(int previous) {
  std::vector<GameType> types;
  // A kind without a line in the registry is dropped: candidates 2 and 5 give DrawDigitGame and
  // MaxOrMinNumber.
  for (int kind : Rotation::candidates(previous))
    for (const GameEntry& entry : registry())
      if (static_cast<int>(entry.type) == kind) types.push_back(entry.type);
  // front() of an empty vector is undefined, so with no candidate left the first registry line,
  // MissedSign, is used, even if it was the previous game.
  if (types.empty()) return registry().front().type;
  Random::shuffleFromFront(types);
  return types.front();
}

int GameList::typeOf(const AbstractMiniGame* game) {
  for (const GameEntry& entry : registry())
    if (game && entry.is(game)) return static_cast<int>(entry.type);
  return -1;
}

AbstractMiniGame* GameList::createGame(GameType type) {
  for (const GameEntry& entry : registry())
    if (entry.type == type) return entry.create();
  return nullptr;
}
