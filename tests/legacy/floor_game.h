#pragma once

#include "support/test_game.h"

namespace kablumers {

/// The game in a room of one play area, with a floor of steel.
class FloorGame : public TestGame {
 public:
  static constexpr int kFloor = 160;
  /// The y of a creature that stands on it.
  static constexpr int kStanding = kFloor - 8;

  explicit FloorGame(const std::string& saveFolder = "") : TestGame(saveFolder) {
    enterEmptyRoom();
    for (int x = 0; x < kPlayArea.width; x += 16) create(Kind::oBigSteelBlock, {x, kFloor});
  }

  void raiseWall(int x) {
    for (int y = -160; y < kFloor; y += 16) create(Kind::oBigSteelBlock, {x, y});
  }
};

}  // namespace kablumers
