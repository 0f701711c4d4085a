#pragma once
// The user settings that survive a restart. Every call reads or writes the persisted
// store at once; nothing is cached here.

#include "core/Local.h"

class Settings {
 public:
  static bool isSoundEnabled();  // true until switched off
  static void setSoundEnabled(bool enabled);

  // The language the user chose; the device's language until one is chosen.
  static Local getCurrentLocal();
  static void setCurrentLocal(Local local);
  // Russian on a Russian device, English on any other.
  static Local getDefaultLanguage();

  // How far the child has come in the two-digit numbers section; 0 at first.
  static int getBigNumbersProgress();
  static void setBigNumbersProgress(int progress);

  Settings() = delete;
};
