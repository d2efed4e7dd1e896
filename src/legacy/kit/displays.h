#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oHealthController: a heart for each of the player's hit points, down the side of view 0.
class HeartColumn : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  int mymaxhp_ = 0;  ///< The player's `maxhp` when it was last seen.
};

/// oHealthBarController: the same as a bar.
class HealthBar : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
};

/// oGameController: the level and the score, laid out for a view much wider than the game's.
class ScoreLine : public Object {
 public:
  void create() override;
  void draw(Canvas& canvas) override;
};

/// oSurfaceMaster: shows an off-screen drawing, on which nothing draws.
class SurfaceHolder : public Object {
 public:
  void draw(Canvas& canvas) override;

 private:
  std::optional<Surface> surface_;
};

}  // namespace kablumers
