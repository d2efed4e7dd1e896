#pragma once

#include <bitset>
#include <cstdint>

namespace kablumers {

/// Names an object or a family of objects. The game lists the values; the engine only compares.
enum class Kind : std::uint16_t;

inline constexpr std::size_t kKindLimit = 320;
using KindSet = std::bitset<kKindLimit>;

}  // namespace kablumers
