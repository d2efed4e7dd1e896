#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the earlier title menus, shops, stage pickers and binding screens. They have no rooms of
/// their own: create them in an empty room.
void addLegacyMenus(Content& content);

}  // namespace kablumers
