#pragma once

#include "foundation/depths.h"
#include "legacy/pixel_mover.h"

namespace kablumers {

/// Nearly everything in the kit moves this many pixels a step.
inline constexpr int kKitSpeed = 4;

/// Whether an object, moved by `offset`, meets one of the kit's floors. Every wall is one too.
inline bool floorAt(const Object& object, Point offset = {}) {
  return object.touches(Kind::oSemiSolid, offset) || object.touches(Kind::oSolid, offset);
}

/// A piece as large as its picture. By itself it has no behaviour.
class KitPiece : public PixelMover {
 public:
  explicit KitPiece(std::string_view picture) : shown_(picture) {}

  void create() override {
    setDepth(depth::piece);
    setPicture(shown_);
    setMask(Box::at(-picture()->origin, picture()->size));
    animationSpeed = 0.5;
  }

 private:
  std::string_view shown_;
};

}  // namespace kablumers
