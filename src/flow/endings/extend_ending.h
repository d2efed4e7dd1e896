#pragma once

#include "flow/scene.h"
#include "foundation/input_reader.h"

namespace kablumers {

/// oKablumersExtendEndObject: fades two lines in, and on a press fades to white and returns to the
/// extend stage list.
class ExtendEnding : public Scene {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  InputFlags input_;
  int steps_ = 0;
  int whiteSteps_ = 0;
};

}  // namespace kablumers
