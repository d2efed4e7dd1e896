#include "legacy/legacy.h"

namespace kablumers {

void addLegacy(Content& /*content*/) {}

}  // namespace kablumers
