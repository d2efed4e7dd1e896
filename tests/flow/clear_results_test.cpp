/*
 * Checks recordClear(), which enters one cleared stage in the save and returns what was new about
 * it. It takes the stage as mode and level, and then the number achieved, where more is better.
 * Records, unlocked stages, coins and refunded skips are all kept in the save, so the outcome of a
 * call depends on the calls before it. Each test starts with a store of its own.
 */
#include "flow/clear/clear_results.h"

#include <gtest/gtest.h>

#include "foundation/save/progress.h"

namespace kablumers {
namespace {

constexpr GameMode kNormal = GameMode::normal;
// Must reach the expert target of each normal stage from 1 to 80, or the milestones below would
// shift.
constexpr int kPlenty = 99;

class RecordClear : public testing::Test {
 protected:
  IniStore store{""};
  IniFile file{store};
};

TEST_F(RecordClear, OnlyABetterClearIsARecordAndEachModeKeepsItsOwn) {
  for (const GameMode mode : {kNormal, GameMode::gem, GameMode::extend}) {
    EXPECT_TRUE(recordClear(file, {mode, 3}, 2).newrecordset);
    EXPECT_FALSE(recordClear(file, {mode, 3}, 2).newrecordset);
    EXPECT_FALSE(recordClear(file, {mode, 3}, 1).newrecordset);
    EXPECT_EQ(file.whole(save::record(mode, 3)), 2);
    EXPECT_TRUE(recordClear(file, {mode, 3}, 3).newrecordset);
    EXPECT_EQ(file.whole(save::record(mode, 3)), 3);
    EXPECT_EQ(file.whole(save::unlock(mode, 4)), 1);
  }
}

TEST_F(RecordClear, AnExpertClearNeedsTheTargetAndIsNeverTakenBack) {
  const StageId stage{kNormal, 5};
  const int target = expertTargetOf(stage);
  // With a target above 1, both target - 1 and 1 are real misses.
  ASSERT_GT(target, 1);
  EXPECT_FALSE(recordClear(file, stage, target - 1).parhit);
  EXPECT_EQ(file.whole(save::parbeaten(kNormal, 5)), 0);
  EXPECT_TRUE(recordClear(file, stage, target).parhit);
  // parhit speaks of this clear alone, while the saved mark stays.
  EXPECT_FALSE(recordClear(file, stage, 1).parhit);
  EXPECT_EQ(file.whole(save::parbeaten(kNormal, 5)), 1);
}

TEST_F(RecordClear, EachMilestoneIsAwardedOnceThoughEveryStageIsClearedTwice) {
  // Each list takes the level at which an award came, so an award given twice would show as a
  // repeated number.
  std::vector<int> clearCoins, expertCoins, openings;
  for (int level = 1; level <= 80; ++level) {
    for (int round = 0; round < 2; ++round) {
      // Stage 5 falls short of its target, so the expert clears lag by one.
      const ClearResults results = recordClear(file, {kNormal, level}, level == 5 ? 1 : kPlenty);
      if (results.coinForClears) clearCoins.push_back(level);
      if (results.coinForExpertClears) expertCoins.push_back(level);
      if (results.gemModeOpened) openings.push_back(level);
    }
    EXPECT_EQ(save::gemgame.isSet(file), level >= 40);
  }
  EXPECT_EQ(clearCoins, (std::vector{16, 32, 48, 64, 80}));
  // Without stage 5, the 16th expert clear comes at level 17. Only 79 are reached by level 80, so
  // the coin for 80 is still to come.
  EXPECT_EQ(expertCoins, (std::vector{17, 33, 49, 65}));
  EXPECT_EQ(openings, std::vector{40});
  EXPECT_EQ(file.whole(save::unlock(GameMode::gem, 1)), 1);

  // Sets the coins in hand apart from the coins ever earned. The late expert clear adds one to
  // both: 2 + 1 = 3 in hand, and 5 + 4 + 1 = 10 earned.
  file.write(save::coincount, 2);
  EXPECT_TRUE(recordClear(file, {kNormal, 5}, kPlenty).coinForExpertClears);
  EXPECT_EQ(file.whole(save::coincount), 3);
  EXPECT_EQ(file.whole(save::unlockedcoincount), 10);
}

TEST_F(RecordClear, TheLastGemStageEarnsOneCoinEver) {
  EXPECT_FALSE(recordClear(file, {GameMode::gem, 11}, 1).coinForGems);
  // Stage 12 earns the coin in the gem mode only.
  EXPECT_FALSE(recordClear(file, {kNormal, 12}, 1).coinForGems);
  EXPECT_TRUE(recordClear(file, {GameMode::gem, 12}, 1).coinForGems);
  EXPECT_FALSE(recordClear(file, {GameMode::gem, 12}, 2).coinForGems);
  EXPECT_TRUE(save::secret2.isSet(file));
  EXPECT_EQ(file.whole(save::coincount), 1);
}

TEST_F(RecordClear, OnlyTheSkippedStageRefundsItsSkip) {
  file.write(save::skips, 4);
  file.write(save::skipslot(1), 9);
  file.write(save::skipslot(6), 7);
  // Neither clear may match a slot: the gem stage only shares its number with the skipped one, and
  // stage 0 equals what an empty slot reads as.
  recordClear(file, {GameMode::gem, 7}, 1);
  recordClear(file, {kNormal, 0}, 1);
  EXPECT_EQ(file.whole(save::skips), 4);
  recordClear(file, {kNormal, 7}, 1);
  EXPECT_EQ(file.whole(save::skips), 5);
  // The slot is emptied with the refund, so clearing the stage again cannot pay twice.
  EXPECT_EQ(file.whole(save::skipslot(6)), 0);
  EXPECT_EQ(file.whole(save::skipslot(1)), 9);
}

}  // namespace
}  // namespace kablumers
