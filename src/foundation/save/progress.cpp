/*
 * Derives clear counts and unlocks from the stage keys of the save file, and adds to its coins.
 * Nothing is cached here: each function works straight on the IniFile it is given, so a call sees
 * what earlier ones wrote.
 */
#include "foundation/save/progress.h"

#include "foundation/expert_targets.h"

namespace kablumers {
namespace {

constexpr GameMode kNormal = GameMode::normal;

bool hasRecord(const IniFile& file, int level) {
  return file.number(save::record(kNormal, level)) > 0;
}

void unlockRange(IniFile& file, int first, int last) {
  for (int level = first; level <= last; ++level) file.write(save::unlock(kNormal, level), 1);
}

}  // namespace

StageProgress StageProgress::read(const IniFile& file, GameMode mode, int level) {
  return {.unlocked = file.number(save::unlock(mode, level)) != 0,
          .record = file.whole(save::record(mode, level)),
          .parbeaten = file.number(save::parbeaten(mode, level)) == 1};
}

ClearCounts scr_levelsclearedcount(const IniFile& file) {
  ClearCounts counts;
  for (int level = 1; level <= stageCount(kNormal); ++level) {
    const auto stage = StageProgress::read(file, kNormal, level);
    if (stage.cleared()) ++counts.levelsbeaten;
    if (stage.parbeaten) ++counts.levelsparmet;
  }
  return counts;
}

void scrUnlockLevels(IniFile& file) {
  constexpr int kRow = 4;
  constexpr int kEnough = 3;
  // A clear of stage 2 alone opens 3 and 4; the loop below starts with stage 5.
  if (hasRecord(file, 2)) unlockRange(file, 3, kRow);
  for (int next = 1 + kRow; next <= stageCount(kNormal); next += kRow) {
    int cleared = 0;
    for (int level = next - kRow; level < next; ++level) cleared += int{hasRecord(file, level)};
    // For next = 5 the records of stages 1 to 4 are counted, and three of them open 5 to 8.
    // Records decide, not unlock keys, so a stage skipped without a clear does not count.
    if (cleared >= kEnough) unlockRange(file, next, next + kRow - 1);
  }
}

void scr_skipsavecode(IniFile& file, int level) {
  const IniKey next = save::unlock(kNormal, level + 1);
  // An unlock value that is already there is left alone.
  if (file.number(next) == 0) file.write(next, 1);
}

std::array<StageProgress, 41> scr_levelselectdataget(const IniFile& file) {
  std::array<StageProgress, 41> stages;
  int level = 0;
  // The increment comes first, so index 0 holds stage 1.
  for (StageProgress& stage : stages) stage = StageProgress::read(file, kNormal, ++level);
  // Stage 1 is open whatever its key says.
  stages.front().unlocked = true;
  return stages;
}

void openGemMode(IniFile& file) {
  save::gemgame.set(file);
  file.write(save::unlock(GameMode::gem, 1), 1);
}

void earnCoins(IniFile& file, int coins) {
  for (const IniKey& key : {save::coincount, save::unlockedcoincount}) {
    file.write(key, file.number(key) + coins);
  }
}

}  // namespace kablumers
