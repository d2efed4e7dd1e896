#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// oGameSetup: the start-up of the keyboard front end.
class DesktopStartup : public Object {
 public:
  void create() override;
  void step() override;

 private:
  Room nextRoom() const;

  InputFlags input_;
  int timer_ = 96;
};

}  // namespace kablumers
