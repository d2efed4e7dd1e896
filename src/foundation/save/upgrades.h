#pragma once

#include "engine/ini_store.h"
#include "foundation/globals.h"

namespace kablumers {

// Some stages gave fewer creatures in earlier versions. These raise the records of an old save file
// to match, grant the expert clears that follow, and leave in the globals what the update notice
// should announce. Each stamps the file with its format and does nothing to one that has it
// already.

void scr1_2update(IniFile& file, Globals& global);

/// Does the work of format 1.2 as well for a file older than that, and opens the gem mode if
/// earned.
void scr1_3update(IniFile& file, Globals& global);

}  // namespace kablumers
