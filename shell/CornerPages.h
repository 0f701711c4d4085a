#pragma once
// The pages of the grown-ups' corner. Each is built anew into a node of its own whenever
// it shows or something on it changes; changed() asks the corner to build it again.

#include <functional>

#include "shell/CornerKit.h"

namespace engine {
class Node;
}  // namespace engine

namespace CornerPages {

enum Page : int { kPlayed = 0, kLearned, kGames, kNumbers, kTime, kPageCount };

const char* tabKey(int page);

struct Context {
  CornerKit::Box box;              // where the page lies
  std::function<void()> changed;   // build the page again
  bool resetArmed = false;         // the first tap on the reset button was made
};

engine::Node* build(int page, Context& context);

// One builder a page.
engine::Node* played(Context& context);
engine::Node* learned(Context& context);
engine::Node* games(Context& context);
engine::Node* numbers(Context& context);
engine::Node* time(Context& context);

}  // namespace CornerPages
