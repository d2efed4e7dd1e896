#pragma once

#include <span>

#include "flow/stages/stage.h"
#include "flow/stages/stage_errors.h"

namespace kablumers {

/// Gives the stage its size and the pieces that the rows of characters show, with the waiting
/// creatures that its counts call for.
void readStagePicture(std::span<const std::string_view> rows, Stage& stage, StageErrors& errors);

}  // namespace kablumers
