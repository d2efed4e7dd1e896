#pragma once

#include <map>

#include "engine/input_latch.h"

union SDL_Event;

namespace kablumers {

/// Turns key events into the game's key codes. When the window loses focus it lets go of everything
/// in the latch, since no release would arrive.
class Keyboard {
 public:
  explicit Keyboard(InputLatch& latch) : latch_(latch) {}

  void handle(const SDL_Event& event);

 private:
  InputLatch& latch_;
  /// The code of each physical key that is down: two keys may share one.
  std::map<int, int> held_;
};

}  // namespace kablumers
