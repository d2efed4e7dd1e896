#pragma once

#include "foundation/depths.h"
#include "foundation/looks.h"
#include "foundation/object.h"

namespace kablumers {

/// The box of most pieces.
inline constexpr Box kTile{0, 0, 16, 16};
/// The box of the start panel and the goals.
inline constexpr Box kPanel{0, 0, 48, 16};

/// The families of a piece that is both ground and wall, with any others that it belongs to.
inline std::vector<Kind> solid(std::vector<Kind> families = {}) {
  families.push_back(Kind::oSolid);
  families.push_back(Kind::oSolidParent);
  return families;
}

/// A piece that stands still and keeps the look that it took when it was created.
class Fixture : public Object {
 public:
  static constexpr bool kScenery = true;

  Fixture(Box mask, const Looks* looks) : mask_(mask), looks_(looks) {}

  void create() override {
    setMask(mask_);
    setDepth(depth::terrain);
    setPicture((*looks_)[global().gamegraphics]);
  }

 private:
  Box mask_;
  const Looks* looks_;
};

/// An unseen tile that others test for.
class Zone : public Object {
 public:
  static constexpr bool kScenery = true;

  void create() override { setMask(kTile); }
};

}  // namespace kablumers
