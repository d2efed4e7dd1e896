/*
 * Requests a screenshot at a fixed relative path when L is pressed.
 */
#include "foundation/overlays/screenshot_key.h"

#include <filesystem>

namespace kablumers {

void ScreenshotKey::inputEvents() {
  if (devices().keyPressed('L')) {
    game().requestScreenshot(std::filesystem::path("Screens") / "KablumersScreen.png");
  }
}

}  // namespace kablumers
