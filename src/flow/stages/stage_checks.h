#pragma once

#include "flow/stages/stage.h"
#include "flow/stages/stage_errors.h"

namespace kablumers {

/// Finds where the pieces of a stage's picture disagree with its counts or with each other.
void checkStage(const Stage& stage, StageErrors& errors);

}  // namespace kablumers
