#pragma once

#include "foundation/object.h"

namespace kablumers {

/// The base of the hazard family: what kills a creature that touches it.
class Hazard : public Object {
 public:
  bool flagnone = false;  ///< It has been made harmless.
};

}  // namespace kablumers
