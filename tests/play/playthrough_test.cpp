/*
 * Plays short stages from start to finish through the text commands of the driver, and reads the
 * outcome from what it prints. Each test runs twice, on the keyboard and on the touch keys, and
 * must give the same positions and counters both ways. The fixture turns a Control into the right
 * command, and begin() lays out a fresh stage, so one test can play several in a row.
 */
#include <fmt/format.h>

#include <sstream>

#include "drive/driver.h"
#include "yard.h"

namespace kablumers {
namespace {

enum class Hands { keys, fingers };

struct Control {
  int key;
  Point touchKey;
  std::string_view finger;  ///< The left thumb is the first and the right one the second.
};

// Walking has the first finger to itself, so that it can stay down while the second one presses
// another key.
constexpr Control kGoRight{key::right, {225, 848}, ""};
constexpr Control kJump{kJumpKey, {499, 851}, "2"};
constexpr Control kKablume{kKablumeKey, {385, 903}, "2"};
constexpr Control kBlock{kBlockKey, {613, 804}, "2"};
constexpr Control kSwitch{kForwardKey, {648, 663}, "2"};

/// A stage built and played through the driver alone, on the keyboard or on the touch keys.
class Playthrough : public testing::TestWithParam<Hands> {
 protected:
  std::string drive(const std::string& script) {
    std::istringstream lines(script);
    // Earlier output is dropped, so the result holds only what this script printed. The game
    // itself carries on from one call to the next.
    out_.str("");
    driver_.run(lines, "script");
    return out_.str();
  }

  /// Red has control at (40, 200), on a floor at y 208; blue waits behind it.
  void begin(const std::string& pieces = "") {
    drive("empty 320 240");
    for (int x = 0; x < 320; x += 8) drive(fmt::format("create oSteelBlock {} 208", x));
    drive(pieces);
    // The numbers are the creatures left of each colour, here three red and three blue. The 14
    // steps outlast the start gate, so that a held direction works at once.
    drive("create oRedDummy 40 200\n create oBlueDummy 16 200\n begin 3 0 0 3 0\n step 14");
  }

  void step(int steps) { drive(fmt::format("step {}", steps)); }
  void down(const Control& control) {
    const Point at = control.touchKey;
    drive(GetParam() == Hands::keys ? fmt::format("down {}", control.key)
                                    : fmt::format("touch{} {} {}", control.finger, at.x, at.y));
  }
  void up(const Control& control) {
    drive(GetParam() == Hands::keys ? fmt::format("up {}", control.key)
                                    : fmt::format("lift{}", control.finger));
  }
  void hold(const Control& control, int steps) {
    // No step follows the release, so the game takes notice of it only in the next step that a
    // test runs.
    down(control);
    step(steps);
    up(control);
  }

  Points positionsOf(const std::string& object) {
    std::istringstream lines(drive("list " + object));
    Points positions;
    std::string skipped;
    // Skips the first two words of a line, reads x and y and drops the rest. With nothing listed,
    // the first read fails and the result is empty.
    for (Point at; lines >> skipped >> skipped >> at.x >> at.y; std::getline(lines, skipped)) {
      positions.push_back(at);
    }
    return positions;
  }

 private:
  Game game_{testContent(), "", 1};
  std::ostringstream out_;
  // The driver is built from the game and the stream, so both must be declared before it.
  Driver driver_{game_, out_};
};

TEST_P(Playthrough, ACreatureWalksAndJumpsAtOnce) {
  begin();
  down(kGoRight);
  step(5);
  // The walk speeds up by 1, 2, 3, 4 and 4 px, so x goes from 40 to 54.
  EXPECT_EQ(positionsOf("oRealPlayer"), (Points{{54, 200}}));
  hold(kJump, 9);
  EXPECT_EQ(positionsOf("oRealPlayer"), (Points{{90, 164}}));
  step(15);
  EXPECT_EQ(positionsOf("oRealPlayer"), (Points{{150, 200}}));
}

TEST_P(Playthrough, RedBlastsAWallAndTheNextOneWalksThroughToTheGoal) {
  begin("create oBlueBlock4 96 192\n create oBlueBlock4 96 176\n create oTarget 160 208");
  down(kGoRight);
  step(30);
  // The creature reaches 6 px to the right of its position, so the wall at x 96 stops it at 90.
  EXPECT_EQ(positionsOf("oRealPlayer"), (Points{{90, 200}}));
  hold(kKablume, 6);
  EXPECT_EQ(positionsOf("oImpassableBlock"), Points{});
  // The right key is still down, so the next red creature sets off without a new press.
  step(35);
  EXPECT_EQ(drive("counters"), "counters 2 0 0 3 0\n");
  EXPECT_EQ(positionsOf("oWinObject").size(), 1);
}

TEST_P(Playthrough, AfterASwitchBlueLeapsOverRedAndBecomesABlock) {
  begin();
  hold(kSwitch, 2);
  EXPECT_EQ(positionsOf("oRedDummy"), (Points{{40, 200}}));
  down(kGoRight);
  hold(kJump, 9);
  hold(kBlock, 2);
  // The block lies on the 8 px grid, not at the exact place where blue was in its jump.
  EXPECT_EQ(positionsOf("oBlueBlock"), (Points{{40, 160}}));
  EXPECT_EQ(drive("counters"), "counters 3 0 0 2 0\n");
}

TEST_P(Playthrough, EachKindOfHazardKills) {
  for (const char* danger : {"oSpike 104 192", "oSpikeRight 104 192", "oTurretBlasterLeft 160 192",
                             "oFizzlet 80 100", "oRedLazerTop 104 96", "oBlueLazerTop 104 96"}) {
    begin(fmt::format("create {}", danger));
    hold(kGoRight, 28);
    EXPECT_EQ(drive("counters"), "counters 2 0 0 3 0\n") << danger;
  }
  // This beam lies above a standing creature, so red has to jump into it.
  begin("create oRedThingerLeft 0 160");
  hold(kJump, 10);
  EXPECT_EQ(drive("counters"), "counters 2 0 0 3 0\n");
}

TEST_P(Playthrough, ACreatureOnAButtonHoldsTheBeamOff) {
  begin("create oRedButton 48 200\n create oRedLazerTop 200 96");
  EXPECT_NE(positionsOf("oLazerBit"), Points{});
  down(kGoRight);
  hold(kJump, 5);
  // Letting go here brings red down on the button instead of beyond it. The 20 steps cover the
  // landing and the button's next look.
  up(kGoRight);
  step(20);
  EXPECT_EQ(positionsOf("oLazerBit"), Points{});
  hold(kGoRight, 15);
  EXPECT_NE(positionsOf("oLazerBit"), Points{});
}

TEST_P(Playthrough, AGemIsBlastedFreeAndCollected) {
  begin("create oGemTarget 240 96\n create oGemHaver 96 192");
  down(kGoRight);
  step(20);
  hold(kKablume, 6);
  EXPECT_EQ(positionsOf("oGem"), (Points{{96, 192}}));
  // The second red creature, still walking right, picks up the gem on its way.
  step(20);
  EXPECT_EQ(positionsOf("oGem"), Points{});
  EXPECT_TRUE(drive("list oGemTarget").starts_with("instance oGemTarget 240 96 sGemTarget 1 "));
}

INSTANTIATE_TEST_SUITE_P(By, Playthrough, testing::Values(Hands::keys, Hands::fingers),
                         [](const auto& test) {
                           return test.param == Hands::keys ? "Keys" : "Fingers";
                         });

}  // namespace
}  // namespace kablumers
