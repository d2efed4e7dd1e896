#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input_snapshot.h"
#include "flow/stages/stage_id.h"

namespace kablumers::route {

/// The buttons that a solution uses, as bits.
using Keys = std::uint8_t;
inline constexpr Keys kNoKeys = 0;
inline constexpr Keys kLeftKey = 1;
inline constexpr Keys kRightKey = 2;
inline constexpr Keys kJumpKey = 4;
inline constexpr Keys kBlastKey = 8;
inline constexpr Keys kBlockKey = 16;
inline constexpr Keys kSwitchKey = 32;

/// So that a person can play a solution, its keys stay as they are for at least this many steps.
inline constexpr int kShortestHold = 2;

/// How finely a player works the keys: comfortably, as a solution must be played, or as a perfect
/// player does, with keys held for single steps and hazards passed with no room to spare.
enum class Precision { comfortable, perfect };

constexpr int shortestHold(Precision precision) {
  return precision == Precision::perfect ? 1 : kShortestHold;
}

/// The keyboard with these buttons held, under the default bindings.
KeySet keyboardFor(Keys keys);

/// One step of a solution.
struct Moment {
  Keys keys = kNoKeys;
  bool entersStage = false;  ///< The stage is entered anew before the step.
};
using KeyScript = std::vector<Moment>;

/// The script in the driver's commands.
std::string printKeyScript(const KeyScript& script, StageId stage);

}  // namespace kablumers::route
