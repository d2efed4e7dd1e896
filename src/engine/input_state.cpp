/*
 * Moves the last snapshot aside for comparison, then adds the keys whose areas are touched to the
 * new one.
 */
#include "engine/input_state.h"

namespace kablumers {

void InputState::latch(const InputSnapshot& snapshot) {
  std::swap(before_, now_);
  now_ = snapshot;
  for (const Point touch : now_.touches) {
    for (const TouchKey& touchKey : touchKeys_) {
      if (touchKey.area.contains(touch)) now_.keys.set(touchKey.code);
    }
  }
}

}  // namespace kablumers
