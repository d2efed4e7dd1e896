/*
 * Follows gems, disks and the portal from their appearance to what they leave behind: a filled
 * goal slot, a marker in the save or a change of room. Things are mostly dropped onto or placed
 * under a standing creature, so that touching is certain and only the condition under test
 * decides.
 */
#include "foundation/save/keys.h"
#include "play/terrain/goal.h"
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

TEST(Gems, ABlastedHolderDropsAGemUnlessItWasPlacedOverSteel) {
  for (const Kind holder : {oGemHaver, oGemFlash}) {
    Yard yard;
    yard.create(holder, {96, 64});
    yard.create(oKablumion, {96, 64});
    EXPECT_EQ(yard.stepsUntilThereIs(oGem), 2);
    EXPECT_EQ(yard.count(oParticle), 10);
    yard.run(30);
    EXPECT_EQ(yard.positionsOf(oGem), (Points{{96, Yard::kOnFloor}}));

    yard.create(oSteelBlock, {200, 64});
    // The steel has to be there first: the holder is gone by the time create() returns, and three
    // breakable pieces are left.
    EXPECT_FALSE(yard.create(holder, {200, 64}).exists());
    EXPECT_EQ(yard.count(oImpassableBlock), 3);
  }
}

TEST(Gems, SpikesSmashAGemAndItIsNotCounted) {
  Yard yard;
  const auto& goal = yard.create<GemGoal>(oGemTarget, {200, 64});
  yard.create(oSpike, {96, Yard::kOnFloor});
  yard.create(oGem, {96, 64});
  yard.stepsUntilGone(oGem);
  EXPECT_EQ(yard.count(oParticle), 32);
  EXPECT_EQ(goal.gemstoget(), 3);
}

TEST(Gems, EachFillsASlotAndTheThirdOpensTheGoal) {
  Yard yard;
  const Point corner{24, Yard::kFloor};
  const Instance& goal = yard.create(oGemTarget, corner);
  yard.play({1, 0, 0, 1, 0});
  for (int slot = 0; slot < GemGoal::kSlots; ++slot) {
    // Lets the flash of the slot before run out, so that the one found below belongs to this gem.
    // A timeout would give -1 and fail.
    EXPECT_GT(yard.stepsUntilGone(oNewGemFlash), 0);
    EXPECT_FALSE(yard.exists(oWinObject));
    // Taking off 8 turns the creature's centre into a gem's corner, so the gem falls straight onto
    // it.
    yard.create(oGem, Yard::startOf(slot == 0 ? blue : red) - Point{8, 60});
    yard.stepsUntilGone(oGem);
    yard.run();
    EXPECT_EQ(goal.frame, slot + 1);
    EXPECT_EQ(yard.positionsOf(oNewGemFlash), (Points{corner + Point{16 * slot, 0}}));
  }
  EXPECT_TRUE(yard.exists(oWinObject));
}

TEST(Disks, OneIsTakenOnlyWhenNoBlockCoversIt) {
  for (const auto& [disk, marker, message] :
       {std::tuple{oBlueDiskNSX, &save::secret36, "NSX GRAPHICS UNLOCKED"},
        {oRedDiskGrass, &save::secret28, "GRASS GRAPHICS UNLOCKED"},
        {oBlackDisk1bit, &save::secret7983, "1-BIT GRAPHICS UNLOCKED"},
        {oGreenDiskDungeon, &save::secret773, "DUNGEON GRAPHICS UNLOCKED"}}) {
    Yard yard;
    yard.create(disk, {96, Yard::kOnFloor});
    // Covers only the right half of the disk. The creature stands at the disk throughout, so the
    // cover alone keeps it from being taken.
    Instance& cover = yard.create(oImpassableBlock, {104, Yard::kOnFloor});
    yard.ready(red, 96);
    EXPECT_FALSE(marker->isSet(yard.openSave()));

    cover.destroy();
    EXPECT_EQ(yard.stepsUntilGone(disk), 1);
    EXPECT_TRUE(marker->isSet(yard.openSave()));
    EXPECT_TRUE(yard.drawn(message));
  }
}

TEST(Portal, AfterStage28ItOpensWithTheLastCoverAndLeadsIntoTheExtendMode) {
  Yard yard;
  const Point place{96, Yard::kOnFloor};
  // Without a record for stage 28 the portal removes itself on creation, so the record is written
  // before the second try.
  EXPECT_FALSE(yard.create(oPortalDo, place).exists());

  yard.openSave().write(save::record(GameMode::normal, 28), 1);
  yard.create(oPortalDo, place);
  Instance& block = yard.create(oBlueBlock4, {200, 64});
  yard.create(oDamnYou, block.position());
  ActiveCreature& creature = yard.ready(red, 104);
  EXPECT_FALSE(yard.drawn("sPortalDo"));
  EXPECT_FALSE(yard.exists(oWhiteOut));

  // Out of the way, so that the portal can open and give off sparks without being entered at once.
  creature.moveBy({-40, 0});
  block.destroy();
  EXPECT_EQ(yard.stepsUntil([&] { return yard.drawn("sPortalDo"); }), 2);
  for (const int sparks : {1, 1, 2, 2}) {
    yard.run();
    EXPECT_EQ(yard.count(oParticle), sparks);
  }

  creature.moveBy({40, 0});
  yard.run(2);
  EXPECT_EQ(yard.count(oWhiteOut), 1);
  EXPECT_TRUE(save::secret7983.isSet(yard.openSave()));
  EXPECT_EQ(yard.openSave().number(save::unlock(GameMode::extend, 1)), 1);
  yard.runUntilRoomChanges();
  EXPECT_EQ(yard.global.gamemode.value(), GameMode::extend);
  EXPECT_EQ(yard.global.level, 1);
}

}  // namespace
}  // namespace kablumers
