/*
 * Turns the global mode and number into a stage or its room; the room lookup gets the mode itself,
 * practice included.
 */
#include "flow/dispatch.h"

#include "flow/stages/stage_table.h"

namespace kablumers {

StageId currentStage(const Globals& global) {
  const GameMode mode = global.gamemode;
  return {mode == GameMode::practice ? GameMode::normal : mode, global.level};
}

std::optional<std::string_view> dispatchStage(Game& game) {
  fitGraphicsToMode(game.global);
  return StageTable(game.content()).roomFor(game.global.gamemode, game.global.level);
}

}  // namespace kablumers
