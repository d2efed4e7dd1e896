#pragma once

#include "engine/ini_store.h"
#include "engine/random.h"

namespace kablumers {

// An early version kept the furthest normal stage cleared in two scrambled numbers, "tracking" and
// "farenough", to put off players with a text editor.

/// At least 1: a missing or damaged pair gives that.
int readProgressCounter(const IniFile& file);

/// The same stage gives another pair each time.
void writeProgressCounter(IniFile& file, int furthestStage, Random& random);

}  // namespace kablumers
