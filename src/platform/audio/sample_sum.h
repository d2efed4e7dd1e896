#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace kablumers {

/// Adds one sound's samples to what is heard, clipped to the range of a sample.
inline void addInto(std::span<std::int16_t> heard, std::span<const std::int16_t> samples) {
  constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
  for (std::size_t at = 0; at < heard.size(); ++at) {
    heard[at] = static_cast<std::int16_t>(std::clamp(heard[at] + samples[at], kLowest, kHighest));
  }
}

}  // namespace kablumers
