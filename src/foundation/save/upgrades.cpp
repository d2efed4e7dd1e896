/*
 * Brings an old save file to format 1.2 or 1.3 by adding fixed amounts to stage records, granting
 * the expert clears that result, and comparing coin counts from before and after. The outcome goes
 * into the globals, and the version key, written last, keeps a second run from adding the amounts
 * again.
 */
#include "foundation/save/upgrades.h"

#include <span>

#include "foundation/save/progress.h"

namespace kablumers {
namespace {

constexpr double kFormat12 = 1.2;
constexpr double kFormat13 = 1.3;
/// Before format 1.3 a coin took this many expert clears.
constexpr int kOldClearsPerCoin = 20;

struct Raise {
  int level = 0;
  int addition = 0;
  std::optional<int> threshold;  ///< The least record that now counts as an expert clear.
};

constexpr auto kRaises12 = std::to_array<Raise>(
    {{4, 2},     {6, 2},     {9, 2},  {10, 2, 6}, {11, 2}, {14, 2}, {15, 1}, {16, 2},
     {17, 4, 6}, {18, 0, 4}, {19, 3}, {21, 1},    {22, 2}, {23, 2}, {25, 1}, {27, 4},
     {28, 3},    {32, 1},    {36, 2}, {37, 5},    {38, 1}, {40, 1}, {41, 1}, {42, 2},
     {43, 2},    {46, 0, 6}, {56, 2}, {70, 1},    {80, 6}});

// Additions build up for a stage in both tables: a record of 1 on stage 17 becomes 5, short of 6,
// and then 7, which meets the 7 here.
constexpr auto kRaises13 = std::to_array<Raise>(
    {{12, 0, 3}, {13, 2},    {14, 2},    {17, 2, 7}, {25, 5, 6}, {35, 1, 3},  {37, 0, 7},
     {39, 1, 2}, {42, 2, 5}, {44, 0, 3}, {50, 1, 4}, {52, 2, 7}, {53, 2, 6},  {54, 1, 4},
     {56, 1, 4}, {66, 1, 7}, {68, 1, 4}, {71, 0, 8}, {74, 0, 6}, {76, 2, 14}, {79, 2, 16}});

constexpr auto kGemRaises13 = std::to_array<Raise>({{6, 2, 2}, {7, 2, 2}, {8, 1, 5}});

void raiseRecords(IniFile& file, GameMode mode, std::span<const Raise> raises) {
  constexpr double kNoRecord = 999;
  for (const Raise& raise : raises) {
    const double old = file.number(save::record(mode, raise.level), kNoRecord);
    // A stage without a record key is skipped, so the raise cannot make it look cleared.
    if (old == kNoRecord) continue;
    file.write(save::record(mode, raise.level), old + raise.addition);
    const IniKey parbeaten = save::parbeaten(mode, raise.level);
    // Stage 10 with a record of 4 goes to 6 and meets its threshold; a raise without a threshold
    // grants nothing.
    const bool expert = raise.threshold && old + raise.addition >= *raise.threshold;
    if (expert && file.number(parbeaten) == 0) file.write(parbeaten, 1);
  }
}

int expertClears(const IniFile& file) { return scr_levelsclearedcount(file).levelsparmet; }

}  // namespace

void scr1_2update(IniFile& file, Globals& global) {
  if (file.number(save::version) >= kFormat12) return;
  // Counted before the raise, to compare: 19 expert clears give 0 coins, and a twentieth gives 1.
  const int oldCoins = expertClears(file) / kOldClearsPerCoin;
  raiseRecords(file, GameMode::normal, kRaises12);
  const int newCoins = expertClears(file) / kOldClearsPerCoin;

  global.newcoinset = newCoins > oldCoins;
  global.newcoinparlevelcount = global.newcoinset ? newCoins * kOldClearsPerCoin : 0;
  file.write(save::version, global.version = kFormat12);
}

void scr1_3update(IniFile& file, Globals& global) {
  if (file.number(save::version) >= kFormat13) return;
  const ClearCounts before = scr_levelsclearedcount(file);
  global.accessgems = before.levelsbeaten >= kClearsForGemMode;
  if (global.accessgems) openGemMode(file);

  // Tests the global, which scr1_2update sets to 1.2, so records raised there are not raised by
  // this table twice.
  if (global.version < kFormat12) raiseRecords(file, GameMode::normal, kRaises12);
  raiseRecords(file, GameMode::normal, kRaises13);
  raiseRecords(file, GameMode::gem, kGemRaises13);

  const int newCoins = expertClears(file) / kClearsPerCoin;
  global.newcoinparlevelcount = newCoins * kClearsPerCoin;
  // Old coins cost 20 clears and new ones 16, so 32 expert clears throughout still give 2 - 1 = 1
  // new coin.
  global.newestcoincountever = newCoins - before.levelsparmet / kOldClearsPerCoin;
  global.newcoinset = global.newestcoincountever >= 1;
  file.write(save::version, global.version = kFormat13);
}

}  // namespace kablumers
