#pragma once

#include "engine/ini_store.h"

namespace kablumers {

/// The play clock and the count of blasts, over the life of the save file.
struct PlayStatistics {
  int littletimer = 0;  ///< Steps of the current second.
  int seconds = 0;
  int minutes = 0;
  int hours = 0;
  int explosions = 0;

  static PlayStatistics read(const IniFile& file);
  void write(IniFile& file) const;
  void countStep();
};

}  // namespace kablumers
