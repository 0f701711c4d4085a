#include "games/GameList.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "games/MissedSign.h"

namespace {

struct GameEntry {
  GameList::GameType type;
  AbstractMiniGame* (*create)();
};

// The games of the rotation, in value order. A new game adds its line here.
const std::vector<GameEntry>& registry() {
  static const std::vector<GameEntry> games = {
      {GameList::GameType::MissedSign, [] { return static_cast<AbstractMiniGame*>(MissedSign::create()); }},
  };
  return games;
}

}  // namespace

AbstractMiniGame* GameList::getRandomGame() {
  std::vector<GameType> types;
  for (const GameEntry& entry : registry()) types.push_back(entry.type);
  // The generator is not reseeded here: the games seed it themselves.
  for (size_t i = 1; i < types.size(); ++i) {
    size_t j = static_cast<size_t>(lrand48() % static_cast<long>(i + 1));
    std::swap(types[i], types[j]);
  }
  return createGame(types.front());
}

AbstractMiniGame* GameList::createGame(GameType type) {
  for (const GameEntry& entry : registry())
    if (entry.type == type) return entry.create();
  return nullptr;
}
