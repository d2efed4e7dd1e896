#pragma once

#include "foundation/game.h"

namespace kablumers {

/// What both start-ups do: loads the settings and bindings, opens stage 1, resets the run's flags
/// and sees that the scanline overlay exists. A file without a version is taken for
/// `assumedVersion`.
void startRun(Game& game, double assumedVersion);

}  // namespace kablumers
