#include "frontend/frontend.h"

namespace kablumers {

void addFrontend(Content& /*content*/) {}

}  // namespace kablumers
