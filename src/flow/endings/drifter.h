#pragma once

#include "foundation/object.h"

namespace kablumers {

/// A decoration that flies in a straight line, by fractions of a pixel.
class Drifter : public Object {
 public:
  void step() override {
    x_ += hvel_;
    y_ += vvel_;
    moveTo(pixelAt(x_, y_));
  }

 protected:
  /// Sets off from where it stands, at so many pixels a step to the right and down.
  void launch(double hvel, double vvel) {
    x_ = x();
    y_ = y();
    hvel_ = hvel;
    vvel_ = vvel;
  }

  /// Takes one frame of a picture, by chance, and keeps it.
  void pickFrameOf(std::string_view name) {
    setPicture(name);
    frame = game().random.whole(0, picture()->frameCount() - 1);
    animationSpeed = 0;
  }

 private:
  double x_ = 0;
  double y_ = 0;
  double hvel_ = 0;
  double vvel_ = 0;
};

}  // namespace kablumers
