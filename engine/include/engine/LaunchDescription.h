#pragma once
// How the program describes itself to the engine before anything starts: its name and
// version, its window's title, the folder of its user's data, the prefix of the
// environment variables the engine reads, and the flags of its own. The program fills in
// what it cares about; completeLaunchDescription fills in the rest.

#include <string>
#include <vector>

namespace engine {

// A command-line flag of the program's own that takes one of a few words, as `--lang en|ru`.
// The value asked for reaches the program through launchOptions().
struct LaunchFlag {
  std::string name;                 // "--lang"
  std::vector<std::string> values;  // the words it accepts, in the order the usage lists them
  std::string meaning;              // what a value is, for the message on a bad one: "language"
  std::string help;                 // the flag's line in --help
};

struct LaunchDescription {
  std::string name;               // the program's command name; default "app"
  std::string version;            // printed by --version after the name; default "0"
  std::string title;              // the window's (or page's) title until the program sets one; default: name
  std::string dataFolder;         // the user's data folder's name, under $XDG_DATA_HOME; default: name
  std::string messagePrefix;      // starts every line the engine writes on stderr; default: name
  std::string environmentPrefix;  // of the engine's variables, as PREFIX_ASSETS; default: NAME_ ('-' as '_')
  std::string assetFolder;        // the installed asset tree, share/<this>/assets; default: name
  std::vector<LaunchFlag> flags;  // the program's own flags, besides the engine's
  int width = 0, height = 0;      // the window's size unless --size says otherwise; default 1280 x 720
};

// The description with every empty field given its default.
LaunchDescription completeLaunchDescription(LaunchDescription description);

// Keeps the completed description for the rest of the run. runApplication describes the
// launch it is given; a test or benchmark that drives the engine without it describes its own.
void describeLaunch(const LaunchDescription& description);
// The description in force: the defaults until one is given.
const LaunchDescription& launchDescription();

// The value of the engine's environment variable PREFIX_<suffix>; empty when unset.
std::string launchEnvironmentValue(const std::string& suffix);

// Writes "<messagePrefix>: <line>" and a newline on stderr: the one form of message the
// person at the command line gets.
void printMessageLine(const std::string& line);

}  // namespace engine
