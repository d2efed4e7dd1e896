#pragma once

#include "foundation/depths.h"
#include "foundation/object.h"

namespace kablumers {

/// An object that only plays its picture, at half speed.
class Animation : public Object {
 public:
  explicit Animation(std::string_view picture) : shown_(picture) {}

  void create() override {
    setDepth(depth::iris);
    setPicture(shown_);
    animationSpeed = 0.5;
  }

 private:
  std::string_view shown_;
};

/// oTitleScreenArrowLeft
class TitleArrow : public Animation {
 public:
  TitleArrow() : Animation("sTitleScreenArrowLeft") {}

  void step() override {
    constexpr int kLastFrame = 72;
    if (frame >= kLastFrame) destroy();
  }
};

/// oBlackIris: opens, and is gone.
class OpeningIris : public Animation {
 public:
  OpeningIris() : Animation("sBlackIris") {}

  void animationEnd() override { destroy(); }
};

/// oBlackIris2: closes, and stays shut.
class ClosingIris : public Animation {
 public:
  ClosingIris() : Animation("sBlackIris2") {}

  void animationEnd() override {
    frame = picture()->frameCount() - 1;
    animationSpeed = 0;
  }
};

}  // namespace kablumers
