#pragma once

#include <array>

#include "foundation/save/keys.h"

namespace kablumers {

/// What the save file says of one stage.
struct StageProgress {
  bool unlocked = false;
  int record = 0;
  bool parbeaten = false;

  static StageProgress read(const IniFile& file, GameMode mode, int level);
  bool cleared() const { return record >= 1; }
};

struct ClearCounts {
  int levelsbeaten = 0;  ///< Normal stages cleared.
  int levelsparmet = 0;  ///< Normal stages cleared at expert level.
};

/// A coin is earned whenever either count reaches a multiple of this.
inline constexpr int kClearsPerCoin = 16;
/// The count of cleared normal stages that opens the gem mode.
inline constexpr int kClearsForGemMode = 40;

ClearCounts scr_levelsclearedcount(const IniFile& file);

/// Opens each row of four normal stages whose row before has three cleared.
void scrUnlockLevels(IniFile& file);

/// Opens the normal stage after one that is being skipped.
void scr_skipsavecode(IniFile& file, int level);

/// Normal stages 1 to 41, for the stage list of a time when there were no more.
std::array<StageProgress, 41> scr_levelselectdataget(const IniFile& file);

void openGemMode(IniFile& file);

/// Adds to the coins in hand and to those ever earned; both keys are written even for none.
void earnCoins(IniFile& file, int coins);

}  // namespace kablumers
