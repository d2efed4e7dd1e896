#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the superseded objects, the stage builder, the template kit and the dialog box.
void addLegacy(Content& content);

}  // namespace kablumers
