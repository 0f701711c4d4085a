/*
 * Passes the game's own launch description to the engine for test launches.
 */
#include "app/GameLaunch.h"
#include "support/TestLaunch.h"

void describeTestLaunch() { engine::describeLaunch(gameLaunchDescription()); }
