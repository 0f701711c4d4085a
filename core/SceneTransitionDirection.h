#pragma once
// Where a new screen enters from: the right for a step forward, the left for a step back.

enum class SceneTransitionDirection : int {
  FromRight = 0,
  FromLeft = 1,
};
