#pragma once

#include <cstddef>

namespace kablumers {

/// In the order of the colour cycle.
enum class CreatureColour { red, pink, green, blue, deepBlue };
inline constexpr std::size_t kCreatureColourCount = 5;

}  // namespace kablumers
