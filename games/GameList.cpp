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

template <class Game>
bool isA(const AbstractMiniGame* game) {
  return dynamic_cast<const Game*>(game) != nullptr;
}

// The games of the rotation, in value order. A new game adds its line here.
const std::vector<GameEntry>& registry() {
  static const std::vector<GameEntry> games = {
      {GameList::GameType::MissedSign, [] { return static_cast<AbstractMiniGame*>(MissedSign::create()); },
       isA<MissedSign>},
      {GameList::GameType::CalculateThings, [] { return static_cast<AbstractMiniGame*>(CalculateThings::create()); },
       isA<CalculateThings>},
      {GameList::GameType::DrawDigitGame, [] { return static_cast<AbstractMiniGame*>(DrawDigitGame::create()); },
       isA<DrawDigitGame>},
      {GameList::GameType::FindPairLayer, [] { return static_cast<AbstractMiniGame*>(FindPairLayer::create()); },
       isA<FindPairLayer>},
      {GameList::GameType::MoveItems, [] { return static_cast<AbstractMiniGame*>(MoveItems::create()); },
       isA<MoveItems>},
      {GameList::GameType::MaxOrMinNumber, [] { return static_cast<AbstractMiniGame*>(MaxOrMinNumber::create()); },
       isA<MaxOrMinNumber>},
      {GameList::GameType::ConnectDotsGame, [] { return static_cast<AbstractMiniGame*>(ConnectDotsGame::create()); },
       isA<ConnectDotsGame>},
  };
  return games;
}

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
  for (int kind : Rotation::candidates(previous))
    for (const GameEntry& entry : registry())
      if (static_cast<int>(entry.type) == kind) types.push_back(entry.type);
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
