/*
 * Checks where grass and snow settle, what removes them and how many flakes are in the air. The
 * pieces are placed before the weather starts, since the decals are laid on what is there.
 */
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

TEST(Weather, DecalsLieOnTopSurfacesAndOnlySnowOnSteel) {
  for (const auto& [mode, decal, onSteel] :
       {std::tuple{Graphics::grass, oGrassImage, 0}, {Graphics::winter, oSnowImage, 320 / 8}}) {
    Yard yard;
    yard.global.gamegraphics = mode;
    yard.create(oBlueBlock4, {0, 0});
    yard.create(oTurretBlasterTop, {32, 64});
    yard.create(oRedSwitch, {64, 64});
    yard.create(oBlueBlock4, {96, 64});
    yard.create(oBlueBlock4, {160, 72});
    yard.create(oRedButton, {160, 64});
    yard.begin({1});
    yard.run();
    Points places = yard.positionsOf(decal);
    // Besides counting the floor's decals this removes them, so the next check sees only those on
    // raised pieces. Snow has 320 / 8 = 40 on the floor, grass none.
    EXPECT_EQ(std::erase_if(places, [](Point at) { return at.y == Yard::kFloor; }), onSteel);
    EXPECT_EQ(places, (Points{{96, 64}, {104, 64}, {160, 72}, {168, 72}}));
    EXPECT_EQ(yard.exists(oClouds), mode == Graphics::grass);
  }
}

TEST(Weather, ADecalGoesInABlastOrWithItsBlockButNotWhenThatSplits) {
  Yard yard;
  yard.create(oBlueBlock16, {96, 64});
  Instance& block = yard.create(oImpassableBlock, {200, 64});
  yard.create(oGrassController);
  yard.run();
  block.destroy();
  yard.create(oKablumion, {72, 64});
  yard.run(6);
  EXPECT_EQ(yard.positionsOf(oGrassImage), (Points{{112, 64}, {120, 64}}));

  yard.create(oWinterController);
  yard.create(oKablumion, {96, Yard::kOnFloor});
  yard.run();
  // Two lie on what is left of the raised block; the blast keeps 64 px of the floor bare, which
  // leaves 256 / 8 = 32.
  EXPECT_EQ(yard.count(oSnowImage), 2 + (320 - 64) / 8);
}

TEST(Weather, SnowKeepsFallingAndLevelsOff) {
  Yard yard;
  yard.create(oWinterController);
  EXPECT_EQ(yard.count(oSnowflake), 320 / 8 + 240 / 8);
  yard.run(2000);
  // Seven flakes in twelve steps, each falling 248 px at 1.5 px a step.
  EXPECT_NEAR(yard.count(oSnowflake), 96, 15);
}

}  // namespace
}  // namespace kablumers
