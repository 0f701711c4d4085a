/*
 * Hands the sample game's launch description to the engine when called.
 */
#include "SampleGameLaunch.h"

#include "support/TestLaunch.h"

void describeTestLaunch() { engine::describeLaunch(sampleGameLaunch()); }
