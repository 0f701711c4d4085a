#pragma once
// The user settings that survive a restart. Every call reads or writes the persisted
// store at once; nothing is cached here.

#include "core/Local.h"

class Settings {
 public:
  static bool isSoundEnabled();  // true until switched off
  static void setSoundEnabled(bool enabled);

  // The language of this run: the one asked for on the command line, else the one the
  // user chose, else the device's language.
  static Local getCurrentLocal();
  // Stores the user's choice; it also ends a language asked for on the command line.
  static void setCurrentLocal(Local local);
  // True once the user has chosen a language (a value is stored, even a damaged one).
  static bool hasChosenLanguage();
  // Takes the command line's language for this run (none when it named none); nothing
  // of it is stored.
  static void takeLanguageOfThisRun();
  static bool hasLanguageOfThisRun();
  // Russian on a Russian device, English on any other.
  static Local getDefaultLanguage();

  // How far the child has come in the two-digit numbers section; 0 at first.
  static int getBigNumbersProgress();
  static void setBigNumbersProgress(int progress);

  Settings() = delete;
};
