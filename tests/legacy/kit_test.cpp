/*
 * Builds small rooms with a player and a few pieces, holds or presses keys for a counted number of
 * steps, and compares exact positions, drawn sprites and object counts. FloorGame supplies the
 * steel floor where one is needed; the platform and lift tests use a bare room instead. The
 * expected numbers follow from speeds per step, so a changed speed or one more step shows up as a
 * wrong position.
 */
#include <gtest/gtest.h>

#include "foundation/object.h"
#include "legacy/floor_game.h"

namespace kablumers {
namespace {

using enum Kind;

constexpr int kFloor = FloorGame::kFloor;
constexpr int kStanding = FloorGame::kStanding;
// The hero's y lies 24 above the floor, the kit player's 8: 136 against 152.
constexpr int kHeroStanding = kFloor - 24;

TEST(KitPlayer, JumpsItsFullHeightAndClimbsALadder) {
  FloorGame game;
  const Instance& player = game.create(oPlayer, {100, kStanding});
  game.down('X');
  // Stops at the step in which oFistCheck appears, which marks the top of the jump; the limit of
  // 40 ends the loop if it never does. The expected y is 152 - 72 + 3 = 83.
  for (int step = 0; step < 40 && !game.exists(oFistCheck); ++step) game.run();
  EXPECT_EQ(player.y(), kStanding - 72 + 3) << "it starts to fall in the same step";
  game.run(30);

  game.create(oLadder, {106, kFloor - 64});
  game.hold({key::up}, 10);
  // Without a key the player stays where 10 steps of climbing left it, 20 pixels up, instead of
  // falling.
  game.run(10);
  EXPECT_EQ(player.position(), (Point{104, kStanding - 20}));
}

TEST(KitPlayer, ItsPickupsAndItsDeathShowInTheDisplays) {
  FloorGame game;
  game.global.sounds = Switch::off;
  for (const Kind display : {oHealthController, oHealthBarController, oGameController}) {
    game.create(display);
  }
  // The pieces lie in the order in which a walk to the right meets them: the first 20 steps reach
  // the coin and the hearts, the next 20 the spike.
  game.create(oPlayer, {20, kStanding});
  game.create(oCoin, {40, kFloor - 16});
  game.create(oGoldHeart, {60, kFloor - 16});
  game.create(oGoldHeart, {80, kFloor - 16});
  game.create(oSpike, {140, kFloor - 16});
  // Needs the bar to be on screen, since it follows what drawn() returns; after the spike it is
  // gone.
  const auto barWidth = [&] {
    return std::get<SpriteShape>(game.drawn("sHealthReal")->shape).scale.x;
  };
  game.run();
  EXPECT_EQ(barWidth(), 78);

  game.hold({key::right}, 20);
  EXPECT_EQ(barWidth(), 104);
  EXPECT_FALSE(game.drawn("sEmptyHeart"));
  EXPECT_TRUE(game.drawn("LEVEL 0" + std::string(28, ' ') + "SCORE:        50"));
  // The effect counts as playing even though sounds is off.
  EXPECT_TRUE(game.isPlaying(Effect::sndPowerUp));

  game.hold({key::right}, 20);
  EXPECT_TRUE(game.drawn("sEmptyHeart") && !game.drawn("sHeart") && !game.drawn("sHealthReal"));
}

TEST(KitPieces, PlatformsCarryThePlayerOutAndBack) {
  struct Case {
    Kind platform;
    int halfCycle;
    Point reach;
  };
  constexpr Point kHome{40, 200};
  for (const auto [kind, halfCycle, reach] :
       {Case{oBackandForthPlatform, 57, {224, 0}}, Case{oUpandDownPlatform, 36, {0, -144}}}) {
    TestGame game;
    game.enterEmptyRoom();
    const Instance& platform = game.create(kind, kHome);
    const auto& player = game.create<Object>(oPlayer, kHome + Point{24, -8});
    // No key is pressed, so it is the platform that moves the player. The third place shows that
    // the cycle repeats.
    for (const Point place : {kHome + reach, kHome, kHome + reach}) {
      game.run(halfCycle);
      EXPECT_EQ(platform.position(), place);
      EXPECT_TRUE(player.touches(kind, kDown * 8));
    }
  }
}

TEST(KitPieces, TheLiftTakesItsRiderUpAndDown) {
  TestGame game;
  game.enterEmptyRoom();
  const Instance& lift = game.create(oElevatorObject, {100, 120});
  const Instance& player = game.create(oPlayer, {112, 176});
  game.hold({key::up}, 10);
  // Both keys together hold the lift still. It rose 4 a step before, from 120 to 80, with the
  // player staying 56 below its y; 5 steps down then give 136 + 20 = 156.
  game.hold({key::up, key::down}, 3);
  EXPECT_EQ(lift.y(), 80);
  EXPECT_EQ(player.y(), 136);
  game.hold({key::down}, 5);
  game.run(3);
  EXPECT_EQ(player.y(), 156);
}

TEST(KitPieces, TheBoxIsPushedUpToAWallAndRidesAConveyor) {
  FloorGame game;
  game.raiseWall(160);
  game.create(oPlayer, {62, kStanding});
  const Instance& pushed = game.create(oBox, {80, kFloor - 16});
  game.create(oConveyorLeft, {200, 64});
  const Instance& carried = game.create(oBox, {240, 48});
  game.hold({key::right}, 5);
  // The conveyor moves its box 4 a step: 240 - 5 * 4 = 220.
  EXPECT_EQ(carried.position(), (Point{220, 48}));
  game.hold({key::right}, 30);
  // The box is 16 wide and stops against the wall at 160, so its x is 144.
  EXPECT_EQ(pushed.x(), 144);
}

TEST(KitHero, ASwingRootsHimUntilItEnds) {
  FloorGame game;
  const Instance& hero = game.create(oVorstPlayer, {100, kHeroStanding});
  game.run();
  game.hold({'Z', key::right}, 8);
  EXPECT_EQ(hero.x(), 100);
  // With the swing over, the key still held moves him 3 a step.
  game.hold({key::right}, 2);
  EXPECT_EQ(hero.x(), 106);
}

TEST(KitHero, JumpsOntoAThinFloorAndDropsBackThroughIt) {
  FloorGame game;
  game.create(oRealSemiSolid, {80, kFloor - 40});
  const Instance& hero = game.create(oVorstPlayer, {100, kHeroStanding});
  game.run();
  game.hold({'X'}, 30);
  EXPECT_EQ(hero.y(), kHeroStanding - 40);
  game.press(key::down);
  game.run(20);
  EXPECT_EQ(hero.y(), kHeroStanding);
}

TEST(KitHero, ThrowsThreeStarsWithoutAmmunitionInACloudGameOnly) {
  for (const auto& [gametype, stars] : {std::pair{"", 1}, {"cloud", 3}}) {
    FloorGame game;
    game.global.ammo = 1;
    game.global.gametype = gametype;
    game.create(oVorstPlayer, {100, kHeroStanding});
    for (int attempt = 0; attempt < 5; ++attempt) {
      game.run(8);
      game.press('C');
    }
    EXPECT_EQ(game.count(oStar), stars);
    // Each star takes one from ammo, even below zero: three stars thrown from an ammo of 1 leave
    // -2.
    EXPECT_EQ(game.global.ammo, 1 - stars);
  }
}

TEST(KitHero, ThrowsFromTheHandOnTheSideHeFaces) {
  FloorGame game;
  game.global.ammo = 2;
  const Instance& hero = game.create(oVorstPlayer, {100, kHeroStanding});
  game.run(8);
  game.hold({'C'}, 1);
  // Facing right, the star starts at the picture's right edge; facing left, at its x. Both start
  // 12 down.
  EXPECT_EQ(game.first(oStar)->position(),
            (hero.position() + Point{hero.picture()->size.width, 12}));
  game.hold({key::left}, 1);  // Turns him without a step.
  game.run(8);
  game.hold({'C'}, 1);
  EXPECT_EQ(game.all(oStar).back()->position(), (hero.position() + Point{0, 12}));
}

TEST(KitGhost, SlidesAlongAWall) {
  FloorGame game;
  game.raiseWall(136);
  const Instance& ghost = game.create(o8DirectionPlayer, {100, 100});
  game.hold({key::right, key::up}, 3);
  // The wall stops x at 104 while y goes on by 3 a step, from 100 to 91.
  EXPECT_EQ(ghost.position(), (Point{104, 91}));
}

}  // namespace
}  // namespace kablumers
