/*
 * Reads a script's text into checked steps and plays them on a HeadlessRunner. Parsing splits each
 * line into words, looks the verb up in a table of the arguments it takes, and stops at the first
 * line that does not fit. Playing steps the runner's clock up to each step's time, acts, and
 * finally writes the sound log. It repeats none of the range checks, so its steps should come from
 * a parse that succeeded.
 */
#include "ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "MessageQuote.h"
#include "engine/HeadlessRunner.h"

namespace engine {

namespace {

// A script covers a day at most: a later time (1e300) would step the clock for ever.
constexpr double kLongestScriptSeconds = 86400;
constexpr int kLargestScreenSide = 16384;  // as --size allows

// strtod stops at the first character it cannot use, so a word is a number only when all of it was
// read: "12px" fails. The finite test turns away "inf", "nan" and overflows such as "1e999". value
// is overwritten even on failure.
bool parseNumber(const std::string& word, double& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(value);
}

// back, a digit 0 to 9, backspace, enter or mute.
bool parseKey(const std::string& word, Key& key) {
  if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') {
    key = keyOfDigit(word[0] - '0');
    return true;
  }
  const std::pair<const char*, Key> named[] = {{"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"mute", Key::Mute}};
  for (const auto& [name, value] : named) {
    if (word == name) {
      key = value;
      return true;
    }
  }
  return false;
}

// numbers may not exceed 5, the size of ScriptStep::numbers, because parseLine fills that array
// without a bounds check. The key verb's one word is not described here but added there.
struct VerbShape {
  const char* name;
  ScriptStep::Verb verb;
  int numbers;
  bool file;
};

const VerbShape kVerbs[] = {
    {"tap", ScriptStep::Verb::Tap, 2, false},   {"drag", ScriptStep::Verb::Drag, 5, false},
    {"key", ScriptStep::Verb::Key, 0, false}, {"shot", ScriptStep::Verb::Shot, 0, true},
    {"tree", ScriptStep::Verb::Tree, 0, true},  {"resize", ScriptStep::Verb::Resize, 2, false},
    {"quit", ScriptStep::Verb::Quit, 0, false},
};

bool fail(std::string& error, int line, const std::string& message) {
  error = "script line " + std::to_string(line) + ": " + message;
  return false;
}

// Needs at least one word, since words[0] is read unchecked. On failure step is left partly
// filled.
bool parseLine(const std::vector<std::string>& words, int line, ScriptStep& step, std::string& error) {
  step.line = line;
  if (!parseNumber(words[0], step.time) || step.time < 0 || step.time > kLongestScriptSeconds) {
    return fail(error, line, "bad time " + quoteForMessage(words[0]) + " (expected seconds from 0 to " +
                                 std::to_string(static_cast<long>(kLongestScriptSeconds)) + ")");
  }
  if (words.size() < 2) return fail(error, line, "missing verb");
  const VerbShape* shape = nullptr;
  for (const VerbShape& candidate : kVerbs) {
    if (words[1] == candidate.name) shape = &candidate;
  }
  if (!shape) return fail(error, line, "unknown verb " + quoteForMessage(words[1]));
  step.verb = shape->verb;
  // Counts the time and the verb too: drag gives 2 + 5 = 7 words, shot 2 + 1 = 3. The exact match
  // keeps the later reads of words in range; a file name with a space splits in two and fails
  // here.
  size_t expected = 2 + shape->numbers + (shape->file ? 1 : 0) + (shape->verb == ScriptStep::Verb::Key ? 1 : 0);
  if (words.size() != expected) {
    return fail(error, line, std::string(shape->name) + " takes " + std::to_string(expected - 2) + " argument(s)");
  }
  if (shape->verb == ScriptStep::Verb::Key && !parseKey(words[2], step.key)) {
    return fail(error, line, "unknown key " + quoteForMessage(words[2]) + " (expected back, 0 to 9, backspace, enter or mute)");
  }
  for (int i = 0; i < shape->numbers; ++i) {
    if (!parseNumber(words[2 + i], step.numbers[i])) return fail(error, line, "bad number " + quoteForMessage(words[2 + i]));
  }
  if (shape->verb == ScriptStep::Verb::Resize) {
    for (int i = 0; i < 2; ++i) {
      const double size = step.numbers[i];
      // The range comes first because converting a double that int cannot hold is undefined. 640.5
      // becomes 640, differs, and is refused.
      if (size < 1 || size > kLargestScreenSide || size != static_cast<double>(static_cast<int>(size))) {
        return fail(error, line, "bad size (expected whole pixels from 1 to " + std::to_string(kLargestScreenSide) + ")");
      }
    }
  }
  if (shape->verb == ScriptStep::Verb::Drag && (step.numbers[4] < 0 || step.numbers[4] > kLongestScriptSeconds)) {
    return fail(error, line, "bad duration (expected seconds from 0 to " +
                                 std::to_string(static_cast<long>(kLongestScriptSeconds)) + ")");
  }
  if (shape->file) step.file = words[2];
  return true;
}

// Gives lines such as "1.500 play PATH" and "2.250 stop". A file that could not be opened sets the
// same fail state, so the one test after close covers it too.
bool writeSoundLog(const std::vector<SoundEvent>& events, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const SoundEvent& event : events) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", event.time);
    out << time << (event.isPlay ? " play " + event.path : std::string(" stop")) << '\n';
  }
  out.close();  // a write that fails in the buffer (a full disk) shows only here
  if (out.fail()) {
    error = "cannot write the sound log " + quoteForMessage(path);
    return false;
  }
  return true;
}

}  // namespace

// On failure steps still holds the lines read before the bad one.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
  steps.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  double previousTime = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count as well, so an error names the line as an editor shows it.
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream wordsIn(line);
    std::vector<std::string> words;
    for (std::string word; wordsIn >> word;) words.push_back(word);
    if (words.empty()) continue;
    ScriptStep step;
    if (!parseLine(words, number, step, error)) return false;
    // Equal times are allowed; such steps run in script order.
    if (step.time < previousTime) return fail(error, number, "time goes backwards");
    previousTime = step.time;
    steps.push_back(step);
  }
  return true;
}

// The 1e-9 in the wait absorbs rounding in the clock: 0.9999999999 counts as 1, where an exact
// comparison would run one frame more.
bool runScriptSteps(HeadlessRunner& runner, const std::vector<ScriptStep>& steps,
                    const std::string& soundLogPath, std::string& error) {
  bool ok = true;
  for (const ScriptStep& step : steps) {
    // Frame by frame, so an application that ends itself stops the run on that frame.
    while (!runner.ended() && runner.now() + 1e-9 < step.time) runner.step();
    if (runner.ended()) break;
    runner.waitForDownloads();
    const double* n = step.numbers;
    switch (step.verb) {
      case ScriptStep::Verb::Tap:
        runner.tap(static_cast<float>(n[0]), static_cast<float>(n[1]));
        break;
      case ScriptStep::Verb::Drag:
        runner.drag(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                    static_cast<float>(n[3]), n[4]);
        break;
      case ScriptStep::Verb::Key:
        runner.pressKey(step.key);
        break;
      case ScriptStep::Verb::Shot:
        if (!runner.saveShot(step.file)) {
          error = "script line " + std::to_string(step.line) + ": cannot write the shot " + quoteForMessage(step.file);
          ok = false;
        }
        break;
      case ScriptStep::Verb::Tree:
        if (!runner.saveTree(step.file)) {
          error = "script line " + std::to_string(step.line) + ": cannot write the tree " + quoteForMessage(step.file);
          ok = false;
        }
        break;
      case ScriptStep::Verb::Resize:
        runner.resize(static_cast<int>(n[0]), static_cast<int>(n[1]));
        break;
      case ScriptStep::Verb::Quit:
        break;
    }
    // A break inside the switch leaves only the switch, so the loop is ended here.
    if (!ok || step.verb == ScriptStep::Verb::Quit) break;
  }
  // The log is written after a failed step too. Its error text is separate so that the step's
  // earlier message is not replaced.
  if (!soundLogPath.empty()) {
    std::string logError;
    if (!writeSoundLog(runner.sounds(), soundLogPath, logError) && ok) {
      error = logError;
      ok = false;
    }
  }
  return ok;
}

}  // namespace engine
