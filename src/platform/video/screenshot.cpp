/*
 * Hands the frame to its own save and catches only std::runtime_error, so other exceptions reach
 * the caller.
 */
#include "platform/video/screenshot.h"

#include <fmt/core.h>

#include <stdexcept>

namespace kablumers {

void saveScreenshot(const Bitmap& frame, const std::string& path) {
  try {
    frame.save(path);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "kablumers: {}\n", error.what());
  }
}

}  // namespace kablumers
