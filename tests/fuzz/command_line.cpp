// The command line: the arguments are the input split at NUL bytes. What parses must be
// a run the program can make (a sane size, the program's own flags with words they
// accept, headless with a script), and written out again must parse the same; what does
// not gives one printable line.
#include <algorithm>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzCheck.h"
#include "engine/LaunchDescription.h"

using engine::CommandLine;

namespace {

// Builds the argument list as main() would get it, with a program name at argv[0] and a null
// pointer after the last word. The count leaves that null out: two words give a count of 3 and
// argv[3] null. The pointers aim into the by-value copy of the words and the local program name,
// so they hold only until this returns.
bool parse(std::vector<std::string> words, CommandLine& line, std::string& error) {
  std::vector<char*> argv;
  std::string program = "count-along";
  argv.push_back(program.data());
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return engine::parseCommandLine(static_cast<int>(argv.size() - 1), argv.data(), line, error);
}

// Turns a parsed line back into words for parse(). Help and Version give their one word and drop
// the other fields. Elsewhere a field is written only when set, so one left out must come back as
// its default.
std::vector<std::string> write(const CommandLine& line) {
  std::vector<std::string> words;
  if (line.mode == CommandLine::Mode::Help) return {"--help"};
  if (line.mode == CommandLine::Mode::Version) return {"--version"};
  if (line.mode == CommandLine::Mode::Headless) words = {"--headless", "--script", line.scriptPath};
  if (line.sizeGiven) words.insert(words.end(), {"--size", std::to_string(line.width) + "x" + std::to_string(line.height)});
  if (line.fullscreen) words.push_back("--fullscreen");
  for (const auto& [flag, value] : line.flagValues) words.insert(words.end(), {flag, value});
  if (!line.soundLogPath.empty()) words.insert(words.end(), {"--sound-log", line.soundLogPath});
  if (line.epochSeconds != 0) words.insert(words.end(), {"--epoch", std::to_string(line.epochSeconds)});
  return words;
}

// Compares sizeGiven as well as the size, so a size typed out differs from the same size taken by
// default.
bool same(const CommandLine& a, const CommandLine& b) {
  return a.mode == b.mode && a.width == b.width && a.height == b.height && a.scriptPath == b.scriptPath &&
         a.soundLogPath == b.soundLogPath && a.epochSeconds == b.epochSeconds && a.sizeGiven == b.sizeGiven &&
         a.fullscreen == b.fullscreen && a.flagValues == b.flagValues;
}

}  // namespace

// libFuzzer calls this once before the first input. The flags must be described by then, as the
// test looks up every parsed flag in this description.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::LaunchDescription launch;
  launch.name = "count-along";
  launch.flags.push_back({"--lang", {"en", "ru"}, "language", "the language of this run"});
  launch.flags.push_back({"--speed", {"slow", "fast", "x"}, "speed", "how fast"});
  engine::describeLaunch(launch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  // The last word has no NUL behind it, so it is added here, even when empty: "a" and a NUL give
  // "a" and "". Empty input gives no words at all.
  if (size > 0) words.push_back(word);

  CommandLine line;
  std::string error;
  if (!parse(words, line, error)) {
    FUZZ_CHECK(!error.empty(), "an empty message");
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // fail as if it were a control character.
    for (char c : error) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, error);
    return 0;
  }
  FUZZ_CHECK(error.empty(), error);
  FUZZ_CHECK(line.width >= 1 && line.width <= 16384 && line.height >= 1 && line.height <= 16384, "size");
  for (const auto& entry : line.flagValues) {
    const auto& flags = engine::launchDescription().flags;
    const auto own = std::find_if(flags.begin(), flags.end(), [&](const engine::LaunchFlag& f) { return f.name == entry.first; });
    // Must come before the next check, which reads through own.
    FUZZ_CHECK(own != flags.end(), entry.first);
    FUZZ_CHECK(std::find(own->values.begin(), own->values.end(), entry.second) != own->values.end(), entry.second);
  }
  FUZZ_CHECK(line.epochSeconds >= 0, "epoch");
  if (line.mode == CommandLine::Mode::Headless) {
    FUZZ_CHECK(!line.scriptPath.empty() && !line.fullscreen, "headless run");
  } else if (line.mode == CommandLine::Mode::Desktop) {
    FUZZ_CHECK(line.scriptPath.empty() && line.soundLogPath.empty() && line.epochSeconds == 0, "desktop run");
  }
  // write() keeps only one word for these modes, so other fields that were set would not survive
  // the comparison below.
  if (line.mode == CommandLine::Mode::Help || line.mode == CommandLine::Mode::Version) return 0;
  CommandLine again;
  FUZZ_CHECK(parse(write(line), again, error), error);
  FUZZ_CHECK(same(line, again), "written out, the command line parses as another");
  return 0;
}
