#pragma once

#include "flow/endings/drifter.h"

namespace kablumers {

/// oRedGoblin, oGreenGoblin and oBlueGoblin: a creature that walks to its place and looks up.
class Walker : public Object {
 public:
  struct Part {
    int hvel;
    int target;
    std::string_view walking;
    std::string_view lookingUp;
    double lookingUpSpeed = kWalkingSpeed;
  };
  static constexpr double kWalkingSpeed = 0.2;  ///< Frames a step.

  explicit Walker(const Part& part) : part_(part) {}
  void create() override;
  void step() override;

  bool arrived() const { return (part_.target - x()) * part_.hvel <= 0; }

 private:
  Part part_;
};

inline constexpr Walker::Part kRedWalker{3, 144, "sTamselWalkRight", "sTamselLookUpRight", 0.33};
inline constexpr Walker::Part kGreenWalker{-3, 200, "sGreenPlayerWalkLeft", "sGeenPlayerLookUp"};
inline constexpr Walker::Part kBlueWalker{3, 92, "sBluePlayerWalkRight", "sBluePlayerLookUpRight"};

/// oFakeGem: one gem of the burst.
class BurstGem : public Drifter {
 public:
  void create() override;
};

}  // namespace kablumers
