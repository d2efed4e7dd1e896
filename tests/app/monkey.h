#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace kablumers {

/// How many times its usual length a random test runs: KABLUMERS_SOAK, or 1.
inline int soakFactor() {
  const char* factor = std::getenv("KABLUMERS_SOAK");
  return factor ? std::max(std::atoi(factor), 1) : 1;
}

template <class List>
const auto& pickFrom(const List& list, Random& random) {
  return list[random.whole(0, static_cast<int>(std::size(list)) - 1)];
}

/// Every room's name, in a fixed order.
std::vector<std::string> allRooms();

/// Runs steps of random keys, pad buttons and touches.
void bash(TestGame& game, Random& random, int steps);

}  // namespace kablumers
