#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oScreenshotObject: L saves the screen, under the working folder and always to the same file.
class ScreenshotKey : public Object {
 public:
  void inputEvents() override;
};

}  // namespace kablumers
