#pragma once

#include "foundation/looks.h"
#include "foundation/object.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

/// The areas of the blasts, from the corner of the cell on which they land.
inline constexpr Box kBlastBox{-24, -24, 64, 64};
inline constexpr Box kPinkBlastBox{-40, -40, 96, 96};

struct BlastTraits {
  CreatureColour colour;
  Box area;
  int life;  ///< In steps.
  Looks looks;
};

/// What KABLUME leaves: it marks all that is breakable within it, and asks for the next creature of
/// its colour when it ends.
class Blast : public Object {
 public:
  explicit Blast(const BlastTraits* traits) : traits_(*traits), timer_(traits->life) {}

  void create() override;
  void step() override;
  void collide() override;

 private:
  const BlastTraits& traits_;
  int timer_;
};

void addBlasts(ObjectRegistry& objects);

}  // namespace kablumers
