#pragma once

#include "foundation/object.h"

namespace kablumers {

/// A tuft of grass or a cap of snow on top of one 8 px cell. It goes when its cell does, or at
/// once in a blast.
class Decal : public Object {
 public:
  static constexpr bool kScenery = true;

  void create() override;
  void step() override;

 private:
  /// Moves it off what it should not lie on; false if there is no place for it.
  bool settle();

  Handle<> support_;
};

/// Lays a decal on every top surface of the room, on a grid that begins at x `left`.
void layDecals(Game& game, Kind decal, int left);

}  // namespace kablumers
