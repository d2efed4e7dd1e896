#pragma once

#include "app/assemble.h"

namespace kablumers {

/// The whole game's content, put together once for all benchmarks.
inline const Content& gameContent() {
  static const auto content = assembleContent(findAssetsFolder());
  return *content;
}

}  // namespace kablumers
