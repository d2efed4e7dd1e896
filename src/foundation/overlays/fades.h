#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oWhiteOut: turns the play view white and then changes room.
class WhiteOut : public Object {
 public:
  enum class Destination { firstExtendStage, extendTitle, changeRoom, titleIntro };

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  Destination docode = Destination::firstExtendStage;  ///< Where the fade leads.
  double alphado = -0.2;  ///< The white's opacity; below 0 it takes some steps to show.

 private:
  void leave();

  int timer_ = 0;
};

/// oFadeIn: brings view 0 up from black, once after each start-up.
class FadeIn : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  int tenths_ = 12;  ///< The black's opacity.
};

}  // namespace kablumers
