/*
 * Hands the same content to both sets of screens, the touch ones first.
 */
#include "frontend/frontend.h"

#include "frontend/keyboard/keyboard_screens.h"
#include "frontend/touch/touch_screens.h"

namespace kablumers {

void addFrontend(Content& content) {
  addTouchScreens(content);
  addKeyboardScreens(content);
}

}  // namespace kablumers
