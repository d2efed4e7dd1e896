#pragma once

#include "foundation/object.h"

namespace kablumers {

/// The base of the breakable family: all that a blast acts on.
class Breakable : public Object {
 public:
  /// It answers in its next step.
  void mark() {
    goner = true;
    wake();
  }

 protected:
  /// Replaces it by four pieces of half its size.
  void splitInto(Kind quarter) {
    destroy();
    const int half = box().width / 2;
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
      game().create(quarter, position() + corner * half);
    }
  }

  bool goner = false;  ///< A blast has marked it.
};

}  // namespace kablumers
