#pragma once
// The game without a display: a manual clock stepped in frames of 1/60 s, injected
// touches and keys, software-rendered shots, node-tree dumps and recorded sounds.
// Tests drive the real game through it; the --headless player runs scripts on it.

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Geometry.h"
#include "engine/Input.h"

namespace engine {

class HeadlessRunner {
 public:
  struct Options {
    int width = 1280;   // screen size in device pixels
    int height = 720;
    long epochSeconds = 0;  // start of the simulated wall clock
  };
  explicit HeadlessRunner(Options options);
  HeadlessRunner();
  ~HeadlessRunner();  // drops the scenes, textures, observers and recorded sounds

  bool launch(Application& application);
  // The screen takes a new size in device pixels, as a resized window does once it rests:
  // the application lays its scene out again. False for a size of nothing.
  bool resize(int width, int height);
  void step();  // one frame of 1/60 s
  void advance(double seconds);  // whole frames until the clock has moved by seconds
  void advanceTo(double seconds);  // ... until the clock reads seconds since launch
  double now() const;
  static constexpr double kFrame = 1.0 / 60.0;

  // Points are fractions of the visible width and height from the lower-left corner.
  void tap(float fx, float fy);
  void drag(float fx1, float fy1, float fx2, float fy2, double seconds);
  void touchDown(float fx, float fy);
  void touchMove(float fx, float fy);
  void touchUp(float fx, float fy);
  // The same in world (design) coordinates.
  void tapAt(Vec2 world);
  void touchDownAt(Vec2 world);
  void touchMoveAt(Vec2 world);
  void touchUpAt(Vec2 world);
  void pressBack();
  void pressKey(Key key);  // a key pressed and released
  // Waits in real time, up to maxSeconds, for the downloads under way; their call-backs
  // run as they finish. True when none is left. The script player does this before
  // every step, so a scripted run sees what arrived.
  bool waitForDownloads(double maxSeconds = kDownloadWaitSeconds);
  static constexpr double kDownloadWaitSeconds = 5.0;
  bool ended() const;  // the application asked to end

  bool saveShot(const std::string& pngPath);
  std::string treeJson() const;  // {"visibleSize": [w, h], "root": NODE}
  bool saveTree(const std::string& jsonPath) const;
  const std::vector<SoundEvent>& sounds() const;

  // Runs a script (one step a line: TIME VERB ARGS). Returns false with a message
  // naming the line when a step cannot be read.
  bool runScript(const std::string& scriptText, const std::string& soundLogPath, std::string& error);

 private:
  Vec2 toWorld(float fx, float fy) const;  // fractions of the visible size -> world
  Options options_;
  bool launched_ = false;
  Application* application_ = nullptr;  // the one launched
  long frames_ = 0;  // frames stepped since launch; time passes even while the loop is stopped
};

}  // namespace engine
