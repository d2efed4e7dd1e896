#pragma once

#include "foundation/game.h"

namespace kablumers {

/// The base of every object of the game: an instance with the game at hand.
/// By itself it is an object without behaviour.
class Object : public Instance {
 public:
  /// Whether its box, moved by `offset`, overlaps another member of a family.
  bool touches(Kind family, Point offset = {}) const {
    return world().instances().anyIn(box() + offset, family, this);
  }

 protected:
  Game& game() const { return Game::of(world()); }
  Globals& global() const { return game().global; }
  const InputState& devices() const { return world().devices; }

  /// A collision event: calls `handle(T&)` for each member of a family that it overlaps, oldest
  /// first, for as long as both still exist and still overlap.
  template <class T = Instance, class Handler>
  void forEachTouching(Kind family, Handler handle) {
    for (Instance* other : world().instances().allIn(box(), family, this)) {
      T* match = dynamic_cast<T*>(other);
      if (match && exists() && other->exists() && box().overlaps(other->box())) handle(*match);
    }
  }

  // Pointer events, for inputEvents().
  bool pointerOver() const { return box().contains(world().pointer()); }
  bool pointerPressed(MouseButton button = MouseButton::left) const {
    return devices().mousePressed(button) && pointerOver();
  }
  bool pointerHeld(MouseButton button = MouseButton::left) const {
    return devices().mouseHeld(button) && pointerOver();
  }
};

}  // namespace kablumers
