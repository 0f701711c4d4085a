#pragma once
// The program the engine's tests stand for: a game other than ours, so that nothing of the
// engine can lean on our game's names.

#include "engine/LaunchDescription.h"

inline engine::LaunchDescription sampleGameLaunch() {
  engine::LaunchDescription launch;
  launch.name = "sample-game";
  launch.version = "0.3.1";
  launch.flags.push_back({"--lang", {"en", "ru"}, "language", "the language of this run"});
  return launch;
}
