#pragma once
// Draws the running scene, and the statistics readout over it when it is asked for.

namespace engine {

class Canvas;

struct FrameStatistics {
  int drawCalls = 0;       // batches the previous frame sent to the renderer
  double frameMilliseconds = 0;  // how long the previous frame took to draw
};

// The running scene and, when the director shows statistics, the readout in the top-left.
void drawRunningScene(Canvas& canvas, const FrameStatistics& previousFrame);

}  // namespace engine
