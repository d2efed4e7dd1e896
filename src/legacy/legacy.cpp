#include "legacy/legacy.h"

#include "legacy/menus/legacy_menus.h"

namespace kablumers {

void addLegacy(Content& content) { addLegacyMenus(content); }

}  // namespace kablumers
