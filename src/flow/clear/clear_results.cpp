/*
 * Turns one clear into save file changes and a list of what it achieved. recordClear() counts the
 * cleared stages first, then writes the record, expert clear and unlock, and counts again through
 * awardMilestones(), so that the difference shows what this clear added. Milestones and skip
 * refunds belong to normal mode, and the gem coin to the last gem stage.
 */
#include "flow/clear/clear_results.h"

#include "foundation/expert_targets.h"
#include "foundation/save/progress.h"

namespace kablumers {
namespace {

/// A skipped stage gives its skip back when it is cleared.
void refundSkips(IniFile& file, int level) {
  constexpr int kTestStage = 0;  // An empty slot holds the same number.
  if (level == kTestStage) return;
  for (int slot = 1; slot <= save::kInitialSkips; ++slot) {
    if (file.number(save::skipslot(slot)) != level) continue;
    // Emptying the slot makes the refund happen once: a later clear of the same stage finds no
    // match.
    file.write(save::skipslot(slot), 0);
    file.write(save::skips, file.number(save::skips, save::kInitialSkips) + 1);
  }
}

bool earnsCoin(int countBefore, int countNow) {
  // The count must have risen, or each replay of a cleared stage would earn a coin while the total
  // stood at a multiple.
  return countNow > countBefore && countNow % kClearsPerCoin == 0;
}

void awardMilestones(IniFile& file, const ClearCounts& before, ClearResults& results) {
  const ClearCounts now = scr_levelsclearedcount(file);
  results.gemModeOpened =
      now.levelsbeaten > before.levelsbeaten && now.levelsbeaten == kClearsForGemMode;
  results.coinForClears = earnsCoin(before.levelsbeaten, now.levelsbeaten);
  results.coinForExpertClears = earnsCoin(before.levelsparmet, now.levelsparmet);
  if (results.gemModeOpened) openGemMode(file);
  // Both kinds can fall due in one clear, which then earns two coins.
  earnCoins(file, int{results.coinForClears} + int{results.coinForExpertClears});
}

/// Says whether the coin was still to be had.
bool awardGemCoin(IniFile& file) {
  if (file.number(save::secret2.key) != 0) return false;
  save::secret2.set(file);
  earnCoins(file, 1);
  return true;
}

}  // namespace

int expertTargetOf(StageId stage) { return expertTarget(stage.mode, stage.number).value_or(1); }

ClearResults recordClear(IniFile& file, StageId stage, int creaturesLeft) {
  const auto [mode, level] = stage;
  const ClearCounts countsBefore = scr_levelsclearedcount(file);

  ClearResults results{.partest = expertTargetOf(stage)};
  // Read before the write below; only a higher count is a record, so a tie changes nothing.
  results.newrecordset = creaturesLeft > StageProgress::read(file, mode, level).record;
  results.parhit = creaturesLeft >= results.partest;
  if (results.newrecordset) file.write(save::record(mode, level), creaturesLeft);
  if (results.parhit) file.write(save::parbeaten(mode, level), 1);
  if (const IniKey next = save::unlock(mode, level + 1); file.number(next) == 0) {
    file.write(next, 1);
  }

  if (mode == GameMode::normal) {
    refundSkips(file, level);
    awardMilestones(file, countsBefore, results);
  }
  if (mode == GameMode::gem && level == stageCount(mode)) results.coinForGems = awardGemCoin(file);
  return results;
}

}  // namespace kablumers
