#include "core/ScreenTable.h"

#include <map>

namespace ScreenTable {
namespace {

std::map<int, Factory>& factories() {
  static std::map<int, Factory> table;
  return table;
}

}  // namespace

void setFactory(int tag, Factory factory) {
  if (factory) {
    factories()[tag] = std::move(factory);
  } else {
    factories().erase(tag);
  }
}

AbstractGameLayer* create(int tag) {
  auto found = factories().find(tag);
  return found == factories().end() ? nullptr : found->second();
}

bool has(int tag) { return factories().count(tag) > 0; }

void clear() { factories().clear(); }

}  // namespace ScreenTable
