#pragma once
// The small card animations several games share, so they look and last the same.

namespace engine {
class Action;
}  // namespace engine

namespace CardActions {

// "Look here": grows by 1.2 in 0.15 s and back, three times (0.9 s).
engine::Action* pulseThreeTimes();
// "Not this one": turns to 15 degrees, to -15 and back to 0 in 0.05 s each, six times (0.9 s).
engine::Action* wiggle();

}  // namespace CardActions
