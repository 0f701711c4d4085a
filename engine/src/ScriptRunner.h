#pragma once
// Scripts of the headless player: one step a line, "TIME VERB ARGS", TIME in simulated
// seconds from launch. The whole script is read before anything runs, so a typo on the
// last line costs nothing.

#include <string>
#include <vector>

#include "engine/Input.h"

namespace engine {

class HeadlessRunner;

struct ScriptStep {
  enum class Verb { Tap, Drag, Key, Shot, Tree, Resize, Quit };
  int line = 0;
  double time = 0;
  Verb verb = Verb::Quit;
  double numbers[5] = {};  // tap: x y; drag: x1 y1 x2 y2 seconds; resize: width height
  std::string file;  // shot, tree
  Key key = Key::Back;  // key
};

// False with "script line N: ..." in error when a line cannot be read.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

// Runs the steps until "quit", the last step or the application's own end, then writes
// the sound log when a path is given. False with a message when a file cannot be written.
bool runScriptSteps(HeadlessRunner& runner, const std::vector<ScriptStep>& steps,
                    const std::string& soundLogPath, std::string& error);

}  // namespace engine
