#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oNewSetupAndroid: loads the save file and shows the logo. Every launch begins here, on a desktop
/// too.
class PhoneStartup : public Object {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  int steps_ = 0;
};

}  // namespace kablumers
