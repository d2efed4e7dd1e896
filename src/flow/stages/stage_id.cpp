/*
 * Writes a stage's file name and finds the stage again from it, by trying each number that a mode
 * has.
 */
#include "flow/stages/stage_id.h"

#include <fmt/format.h>

#include "foundation/expert_targets.h"

namespace kablumers {

std::string StageId::name() const { return fmt::format("{}-{:02}", wordFor(mode), number); }

// Names must match in full: normal-7 finds nothing, as 7 is written 07.
std::optional<StageId> StageId::named(std::string_view name) {
  for (const GameMode mode : {GameMode::normal, GameMode::gem, GameMode::extend}) {
    // Only the normal mode has a test stage.
    for (StageId id{mode, mode == GameMode::normal ? 0 : 1}; id.number <= stageCount(mode);
         ++id.number) {
      if (id.name() == name) return id;
    }
  }
  return std::nullopt;
}

}  // namespace kablumers
