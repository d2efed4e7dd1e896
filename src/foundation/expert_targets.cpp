/*
 * Holds one expert target per stage in a table for each mode, and the length of that table doubles
 * as the mode's stage count.
 */
#include "foundation/expert_targets.h"

#include <span>

namespace kablumers {
namespace {

// clang-format off
constexpr std::array kNormalTargets{
    6, 4, 3, 6,  2,  8, 4,  5,  6,  6,
    7, 3, 6, 7,  3,  6, 7,  4,  8,  2,
    4, 6, 5, 4,  6,  6, 6,  7,  3,  4,
    4, 6, 2, 5,  3,  5, 7,  4,  2,  5,
    3, 5, 4, 3,  3,  6, 5,  6,  6,  4,
    4, 7, 6, 4,  6,  4, 4,  4,  2,  3,
    5, 1, 6, 4, 14,  7, 4,  4, 10,  5,
    8, 1, 2, 6,  7, 14, 5, 11, 16, 13};
// clang-format on
constexpr std::array kGemTargets{2, 1, 2, 4, 2, 2, 2, 5, 3, 3, 2, 1};
constexpr std::array kExtendTargets{14, 6, 6, 6, 10, 22, 5, 10};

std::span<const int> targetsOf(GameMode mode) {
  switch (mode) {
    case GameMode::normal: return kNormalTargets;
    case GameMode::gem: return kGemTargets;
    case GameMode::extend: return kExtendTargets;
    // Practice falls here, so it has no stage count or targets of its own.
    default: return {};
  }
}

}  // namespace

int stageCount(GameMode mode) { return static_cast<int>(targetsOf(mode).size()); }

std::optional<int> expertTarget(GameMode mode, int level) {
  // Levels start at 1 and indices at 0: normal level 80 reads entry 79, which is 13, while 0 and
  // 81 give nothing.
  if (level < 1 || level > stageCount(mode)) return {};
  return targetsOf(mode)[level - 1];
}

void scr_parload(const Globals& global, int& partest) {
  partest = expertTarget(global.gamemode, global.level).value_or(partest);
}

}  // namespace kablumers
