#pragma once

#include <string_view>

#include "foundation/object.h"

namespace kablumers {

/// A picture that stands still and answers to the pointer over its opaque part.
class TouchButton : public Object {
 protected:
  void show(std::string_view picture, int shownFrame = 0) {
    setPicture(picture);
    fitMaskToPicture();
    frame = shownFrame;
    animationSpeed = 0;
  }
};

}  // namespace kablumers
