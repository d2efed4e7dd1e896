#pragma once

#include <array>
#include <cstddef>

namespace kablumers {

/// In the order of the colour cycle.
enum class CreatureColour { red, pink, green, blue, deepBlue };
inline constexpr std::size_t kCreatureColourCount = 5;

/// One value for each colour, in the order of the cycle.
template <class T>
using ByColour = std::array<T, kCreatureColourCount>;

inline constexpr ByColour<CreatureColour> kColourCycle{CreatureColour::red, CreatureColour::pink,
                                                       CreatureColour::green, CreatureColour::blue,
                                                       CreatureColour::deepBlue};

/// The order in which the stage controller looks for a creature to give control to.
inline constexpr std::array kFirstPickOrder{CreatureColour::red, CreatureColour::pink,
                                            CreatureColour::blue, CreatureColour::deepBlue,
                                            CreatureColour::green};

enum class CycleWay { forward, backward };

/// The other four colours, as the cycle meets them from `from`.
constexpr std::array<CreatureColour, kCreatureColourCount - 1> coloursAfter(CreatureColour from,
                                                                            CycleWay way) {
  const std::size_t stride = way == CycleWay::forward ? 1 : kCreatureColourCount - 1;
  auto index = static_cast<std::size_t>(from);
  std::array<CreatureColour, kCreatureColourCount - 1> others{};
  for (CreatureColour& other : others) {
    index = (index + stride) % kCreatureColourCount;
    other = kColourCycle[index];
  }
  return others;
}

}  // namespace kablumers
