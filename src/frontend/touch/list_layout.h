#pragma once

#include "foundation/rooms.h"

/// Where things stand in the three stage lists.
namespace kablumers::listLayout {

inline constexpr int kColumns = 4;
inline constexpr Point kFirstButton{114, 324};
inline constexpr Point kPitch{164, 116};

/// The part of the canvas that the frame leaves open: seven rows, and a glimpse of the eighth.
inline constexpr Box kOpening{0, 228, kWindow.width, 876};

constexpr Point buttonPosition(int level) {
  const int index = level - 1;
  return kFirstButton + Point{index % kColumns * kPitch.x, index / kColumns * kPitch.y};
}

/// The height of a room that scrolls until this stage's row is well clear of the frame.
constexpr int roomHeight(int lastLevel) {
  constexpr int kMargin = kFirstButton.y - kOpening.top;
  return buttonPosition(lastLevel).y + kMargin + kWindow.height - kOpening.bottom();
}

}  // namespace kablumers::listLayout
