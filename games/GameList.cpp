/*
 * Keeps one table that pairs each game type with the function that builds it, and serves both ways
 * of getting a game from it. The random choice draws a type from the table and passes it to
 * createGame, which looks it up again, so a type without an entry is never drawn.
 */
#include "games/GameList.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/Random.h"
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
};

// The games of the rotation, in value order. A new game adds its line here.
const std::vector<GameEntry>& registry() {
  // Built once, on the first call, and shared by all later ones.
  static const std::vector<GameEntry> games = {
      {GameList::GameType::MissedSign, [] { return static_cast<AbstractMiniGame*>(MissedSign::create()); }},
      {GameList::GameType::CalculateThings, [] { return static_cast<AbstractMiniGame*>(CalculateThings::create()); }},
      {GameList::GameType::DrawDigitGame, [] { return static_cast<AbstractMiniGame*>(DrawDigitGame::create()); }},
      {GameList::GameType::FindPairLayer, [] { return static_cast<AbstractMiniGame*>(FindPairLayer::create()); }},
      {GameList::GameType::MoveItems, [] { return static_cast<AbstractMiniGame*>(MoveItems::create()); }},
      {GameList::GameType::MaxOrMinNumber, [] { return static_cast<AbstractMiniGame*>(MaxOrMinNumber::create()); }},
      {GameList::GameType::ConnectDotsGame, [] { return static_cast<AbstractMiniGame*>(ConnectDotsGame::create()); }},
  };
  return games;
}

}  // namespace

AbstractMiniGame* GameList::getRandomGame() {
  std::vector<GameType> types;
  for (const GameEntry& entry : registry()) types.push_back(entry.type);
  // After the shuffle the front element is the draw. The registry must hold at least one entry, as
  // front() of an empty vector is undefined.
  Random::shuffleFromFront(types);
  return createGame(types.front());
}

AbstractMiniGame* GameList::createGame(GameType type) {
  for (const GameEntry& entry : registry())
    if (entry.type == type) return entry.create();
  return nullptr;
}
