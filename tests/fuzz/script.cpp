// Headless scripts: a script that reads must hold only well-formed steps in time order,
// and written out again it must read as the same steps; one that does not read names a
// line of it in a single-line message.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "ScriptRunner.h"

using engine::ScriptStep;

namespace {

// The words must be those parseScript() reads, since write() puts them into the script that is
// parsed again.
const char* verbName(ScriptStep::Verb verb) {
  switch (verb) {
    case ScriptStep::Verb::Tap: return "tap";
    case ScriptStep::Verb::Drag: return "drag";
    case ScriptStep::Verb::Key: return "key";
    case ScriptStep::Verb::Shot: return "shot";
    case ScriptStep::Verb::Tree: return "tree";
    case ScriptStep::Verb::Resize: return "resize";
    case ScriptStep::Verb::Quit: return "quit";
  }
  return "";
}

// Tells how many entries of numbers count for a verb; write(), same() and the checks on a parsed
// step all stop there. A verb that takes numbers must be added here, or its numbers go unwritten
// and uncompared.
int numberCount(ScriptStep::Verb verb) {
  if (verb == ScriptStep::Verb::Tap || verb == ScriptStep::Verb::Resize) return 2;
  return verb == ScriptStep::Verb::Drag ? 5 : 0;
}

// A digit key becomes its one character, so digit 7 gives "7". "?" marks a key with no name here,
// and the test fails a parsed Key step that gets it.
std::string keyName(engine::Key key) {
  if (key == engine::Key::Back) return "back";
  if (key == engine::Key::Backspace) return "backspace";
  if (key == engine::Key::Enter) return "enter";
  if (key == engine::Key::Mute) return "mute";
  const int digit = engine::digitOfKey(key);
  return digit >= 0 ? std::string(1, static_cast<char>('0' + digit)) : "?";
}

std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Writes one step a line: time, verb, numbers, then the file or key if the verb has one. A drag
// might read "2 drag 10 20 30 40 0.5".
std::string write(const std::vector<ScriptStep>& steps) {
  std::string text;
  for (const ScriptStep& step : steps) {
    text += number(step.time) + " " + verbName(step.verb);
    for (int i = 0; i < numberCount(step.verb); ++i) text += " " + number(step.numbers[i]);
    if (step.verb == ScriptStep::Verb::Shot || step.verb == ScriptStep::Verb::Tree) text += " " + step.file;
    if (step.verb == ScriptStep::Verb::Key) text += " " + keyName(step.key);
    text += "\n";
  }
  return text;
}

// Exact comparison of doubles works because number() loses nothing. The key counts only for Key
// steps, and numbers past the verb's count are ignored.
bool same(const ScriptStep& a, const ScriptStep& b) {
  if (a.verb != b.verb || a.time != b.time || a.file != b.file) return false;
  if (a.verb == ScriptStep::Verb::Key && a.key != b.key) return false;
  for (int i = 0; i < numberCount(a.verb); ++i) {
    if (a.numbers[i] != b.numbers[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptStep> steps;
  std::string error;
  if (!engine::parseScript(text, steps, error)) {
    FUZZ_CHECK(error.rfind("script line ", 0) == 0, error);
    FUZZ_CHECK(error.find('\n') == std::string::npos && error.find('\r') == std::string::npos, error);
    // Skips the 12 characters of "script line " to reach the number. Without digits there atoi
    // gives 0, which the range check below refuses.
    const int line = std::atoi(error.c_str() + 12);
    // Starts at 1 because text without a newline is still one line. "a\nb\n" counts as 3, so an
    // error on the empty line after the last newline is in range.
    int lines = 1;
    for (char c : text) lines += c == '\n';
    FUZZ_CHECK(line >= 1 && line <= lines, error);
    return 0;
  }
  double previous = 0;
  for (const ScriptStep& step : steps) {
    FUZZ_CHECK(std::isfinite(step.time) && step.time >= 0 && step.time <= 86400, number(step.time));
    // Equal times pass; only a step earlier than the one before it fails.
    FUZZ_CHECK(step.time >= previous, "steps out of order");
    previous = step.time;
    for (int i = 0; i < numberCount(step.verb); ++i) FUZZ_CHECK(std::isfinite(step.numbers[i]), "number");
    if (step.verb == ScriptStep::Verb::Drag) FUZZ_CHECK(step.numbers[4] >= 0 && step.numbers[4] <= 86400, "duration");
    const bool hasFile = step.verb == ScriptStep::Verb::Shot || step.verb == ScriptStep::Verb::Tree;
    // Holds when exactly one side is true: Shot and Tree must name a file, and the other verbs
    // must leave it empty.
    FUZZ_CHECK(hasFile != step.file.empty(), "file");
    // write() puts the name in without quotes, so a space or newline inside it would change how
    // the line splits into words.
    FUZZ_CHECK(step.file.find_first_of(" \t\n#") == std::string::npos, step.file);
    if (step.verb == ScriptStep::Verb::Key) FUZZ_CHECK(keyName(step.key) != "?", "a key the player cannot type");
  }
  std::vector<ScriptStep> again;
  FUZZ_CHECK(engine::parseScript(write(steps), again, error), error);
  // Comes before the loop, which indexes both lists by the positions of the first.
  FUZZ_CHECK(again.size() == steps.size(), "written script reads as another number of steps");
  for (size_t i = 0; i < steps.size(); ++i) FUZZ_CHECK(same(steps[i], again[i]), write({steps[i]}) + write({again[i]}));
  return 0;
}
