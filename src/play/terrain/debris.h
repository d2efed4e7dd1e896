#pragma once

#include <string_view>

#include "foundation/object.h"

namespace kablumers {

/// A scrap that is thrown up and falls out of the room, touching nothing.
class Debris : public Object {
 public:
  struct Traits {
    int fastestLeft;  ///< It may fly one pixel a step faster to the right.
    double fallFactor;
    bool whiteIn1Bit;
  };
  static constexpr Traits kParticle{3, 1.33, true};
  static constexpr Traits kNewParticle{2, 1.56, false};

  explicit Debris(const Traits* traits) : traits_(*traits) {}

  void create() override;
  void step() override;

 private:
  const Traits& traits_;
  int hvel_ = 0;
  double vvel_ = 0;
  double y_ = 0;
};

/// Throws particles that show one of their picture's first two frames.
void throwDebris(Game& game, Point from, int count, std::string_view picture);

/// Throws particles that show any frame of their picture.
void throwRubble(Game& game, Point from, int count, std::string_view picture);

}  // namespace kablumers
