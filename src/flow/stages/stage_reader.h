#pragma once

#include <string>
#include <string_view>

#include "flow/stages/stage.h"
#include "flow/stages/stage_header.h"

namespace kablumers {

/// Reads the text of a stage file (docs/stages.md has the format). Throws std::runtime_error with a
/// line "FILE:LINE:COLUMN: what to mend" for everything that is wrong with it.
Stage parseStage(StageId id, std::string_view text, const std::string& file);

/// Reads the stage's file from a folder of stages.
Stage loadStage(const std::string& folder, StageId id);
/// Reads no more than the header of the stage's file, which names its room.
StageHeader loadStageHeader(const std::string& folder, StageId id);

/// The stages that have a file in the folder, in order of mode and number.
std::vector<StageId> stagesIn(const std::string& folder);

}  // namespace kablumers
