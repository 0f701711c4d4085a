#include "core/Rotation.h"

#include <algorithm>
#include <string>

#include "core/GameKinds.h"
#include "engine/KeyValueStore.h"

namespace Rotation {

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
std::string offeredKey(int kind) { return "rotation_offers" + std::to_string(kind); }
const char* const kAvoidRepeatsKey = "rotation_avoids_repeats";

bool storedOn(int kind) { return store().getBool(offeredKey(kind), true); }

}  // namespace

std::vector<int> offeredKinds() {
  std::vector<int> kinds;
  for (int kind = 0; kind < GameKinds::kCount; ++kind)
    if (storedOn(kind)) kinds.push_back(kind);
  // A store with every game off (damaged, or written by something else) means the default.
  if (kinds.empty())
    for (int kind = 0; kind < GameKinds::kCount; ++kind) kinds.push_back(kind);
  return kinds;
}

bool offers(int kind) {
  const std::vector<int> kinds = offeredKinds();
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool setOffered(int kind, bool offered) {
  if (!GameKinds::isKind(kind)) return false;
  const std::vector<int> kinds = offeredKinds();
  if (!offered && kinds.size() == 1 && kinds.front() == kind) return false;
  // Every kind is written, so a store that read as all on by default stays as it showed.
  for (int other : kinds) store().setBool(offeredKey(other), true);
  store().setBool(offeredKey(kind), offered);
  return true;
}

bool avoidsRepeats() { return store().getBool(kAvoidRepeatsKey, false); }

void setAvoidsRepeats(bool avoid) { store().setBool(kAvoidRepeatsKey, avoid); }

std::vector<int> candidates(int previousKind) {
  std::vector<int> kinds = offeredKinds();
  if (avoidsRepeats() && kinds.size() > 1) kinds.erase(std::remove(kinds.begin(), kinds.end(), previousKind), kinds.end());
  return kinds;
}

}  // namespace Rotation
