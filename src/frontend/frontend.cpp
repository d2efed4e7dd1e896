#include "frontend/frontend.h"

#include "frontend/touch/touch_screens.h"

namespace kablumers {

void addFrontend(Content& content) { addTouchScreens(content); }

}  // namespace kablumers
