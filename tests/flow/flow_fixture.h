#pragma once

#include <gtest/gtest.h>

#include "foundation/save/progress.h"
#include "play/stage_start.h"
#include "play/touch_layout.h"
#include "support/test_game.h"

namespace kablumers {

inline constexpr int kJump = 'X';
inline constexpr int kKablume = 'Z';

class FlowTest : public testing::Test {
 protected:
  static constexpr Point kGoal{480, 200};

  void choose(GameMode mode, int level) {
    game.global.gamemode = mode;
    game.global.level = level;
  }

  void enterChangeRoom(GameMode mode, int level) {
    choose(mode, level);
    game.enter(Room::rChangeRoom);
  }

  /// A stage with a red pad at its left and the goal out of sight. Only red ever comes into play.
  void beginSmallStage(const ByColour<int>& counts) {
    game.enterEmptyRoom({640, 240});
    game.create(Kind::oStartingRed, {32, 200});
    game.create(Kind::oTarget, kGoal);
    game.create(Kind::oRedDummy, {40, 192});
    beginStage(game, counts);
  }

  /// Taps a point of the play view, as it shows on the console's screen.
  void tapInView(Point at) { game.tap(kConsoleScreen.corner() + at * 2); }

  int stepsUntilDrawn(std::string_view textOrPicture, int limit = 3000) {
    for (int steps = 1; steps <= limit; ++steps) {
      game.run();
      if (game.drawn(textOrPicture)) return steps;
    }
    return -1;
  }

  TestGame game;
};

}  // namespace kablumers
