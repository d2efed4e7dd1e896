#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/kind.h"

namespace kablumers {

class Instance;

/// The parts of a step in which instances take turns, in order of creation.
enum class Phase { input, step, collide, endStep, animate };
inline constexpr std::size_t kPhaseCount = 5;

/// What all instances of an object have in common.
struct ObjectType {
  Kind kind{};
  std::string_view name;
  std::vector<Kind> families;  ///< Its own kind among them.
  KindSet isA;                 ///< The same as a set.
  std::bitset<kPhaseCount> phases;
  bool scenery = false;
  std::function<std::shared_ptr<Instance>()> make;
};

}  // namespace kablumers
