#pragma once
// The two languages of the game. The values are stored in the settings file, so they
// never change.

enum class Local : int {
  English = 0,
  Russian = 1,
};
