#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oPortalDo: the hidden way into the extend mode. It is there only once stage 28 has been cleared,
/// and opens when the last cover has gone.
class Portal : public Object {
 public:
  void create() override;
  void step() override;
  void collide() override;

 private:
  enum class State { closed, open, entered };

  State state_ = State::closed;
  bool sparkDue_ = false;
};

/// oDamnYou: lasts for as long as a breakable block lies over it.
class PortalCover : public Object {
 public:
  void create() override;
  void step() override;
};

}  // namespace kablumers
