#pragma once
// How the game describes itself to the engine when it starts.

#include "engine/LaunchDescription.h"

engine::LaunchDescription gameLaunchDescription();
