#pragma once

#include "engine/ini_store.h"
#include "flow/stages/stage_id.h"

namespace kablumers {

/// What one clear of a stage achieved.
struct ClearResults {
  int partest = 1;  ///< The expert target.
  bool newrecordset = false;
  bool parhit = false;  ///< An expert clear, whether or not it is the stage's first.

  bool coinForClears = false;
  bool coinForExpertClears = false;
  bool coinForGems = false;
  bool gemModeOpened = false;
};

/// The test stage has no expert target of its own: any clear of it will do.
int expertTargetOf(StageId stage);

/// Enters a clear in the save file: record, expert clear, unlocks, skip refund and coins.
ClearResults recordClear(IniFile& file, StageId stage, int creaturesLeft);

}  // namespace kablumers
