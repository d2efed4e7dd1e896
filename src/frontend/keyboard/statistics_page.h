#pragma once

#include "foundation/save/play_statistics.h"
#include "foundation/save/progress.h"
#include "foundation/text.h"

namespace kablumers {

/// The title menu's STATISTICS page.
struct StatisticsPage {
  PlayStatistics play;
  ClearCounts clears;
  int kablumerssaved = 0;      ///< The sum of the normal stages' records.
  int kablumerssavedgems = 0;  ///< The sum of the gem stages' records.
  double gemgame = 0;          ///< What the gem marker's key holds.

  static StatisticsPage read(const IniFile& file);
  void draw(Canvas& canvas, const Globals& global) const;
};

}  // namespace kablumers
