#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oLevelEnd: says that the stage has failed, and then starts it again.
class FailedNotice : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  int steps_ = 0;
};

}  // namespace kablumers
