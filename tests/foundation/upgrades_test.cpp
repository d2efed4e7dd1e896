/*
 * Runs the two save upgrades on prepared records and checks that their corrections are applied
 * once, whatever the order and number of runs. Results appear in two places: raised records and
 * expert marks in the save, and coins owed or modes opened in Globals.
 */
#include "foundation/save/upgrades.h"

#include <gtest/gtest.h>

#include "foundation/save/progress.h"

namespace kablumers {
namespace {

class Upgrades : public testing::Test {
 protected:
  void setRecord(int level, int record, GameMode mode = GameMode::normal) {
    file.write(save::record(mode, level), record);
  }
  StageProgress stage(int level, GameMode mode = GameMode::normal) {
    return StageProgress::read(file, mode, level);
  }
  /// Nineteen, the last of them on stage 79.
  void almostEarnAnOldCoin() {
    for (int level = 61; level <= 79; ++level) {
      file.write(save::parbeaten(GameMode::normal, level), 1);
    }
  }

  // The store must come before the file, which is built on it, because members are initialised in
  // the order of their declaration.
  IniStore store{""};
  IniFile file{store};
  Globals global;
};

TEST_F(Upgrades, Format12RaisesRecordsOnceAndGrantsTheTwentiethExpertClear) {
  almostEarnAnOldCoin();
  setRecord(10, 4);
  setRecord(17, 1);
  setRecord(40, 3);
  scr1_2update(file, global);
  EXPECT_TRUE(global.newcoinset);
  // Raising stage 10 from 4 to 6 earns its expert mark, which joins the 19 prepared ones.
  EXPECT_EQ(global.newcoinparlevelcount, 20);

  // Fresh globals stand for another start of the game on the same save. Stage 10 must stay at 6
  // and no second coin may be owed.
  Globals nextRun;
  scr1_2update(file, nextRun);
  EXPECT_FALSE(nextRun.newcoinset);
  EXPECT_EQ(stage(10).record, 6);
  EXPECT_TRUE(stage(10).parbeaten);
  EXPECT_FALSE(stage(17).parbeaten);
  EXPECT_EQ(stage(40).record, 4);
  // A stage without a record must not gain one from the upgrade.
  EXPECT_EQ(file.text(save::record(GameMode::normal, 4), "none"), "none");
}

TEST_F(Upgrades, Format13AppliesEachListOnceWhateverRanBefore) {
  setRecord(17, 1);
  setRecord(8, 4, GameMode::gem);
  scr1_2update(file, global);
  scr1_3update(file, global);
  Globals nextRun;
  scr1_3update(file, nextRun);
  scr1_2update(file, nextRun);
  // The two lists add 4 and 2 to the record of 1. Four upgrade calls still give 7, so neither list
  // was applied twice.
  EXPECT_EQ(stage(17).record, 1 + 4 + 2);
  EXPECT_TRUE(stage(17).parbeaten && stage(8, GameMode::gem).parbeaten);
  EXPECT_EQ(file.number(save::version), 1.3);
  EXPECT_FALSE(global.accessgems || global.newcoinset);
}

TEST_F(Upgrades, Format13OwesCoinsByTheNewMilestonesAndOpensTheGemMode) {
  almostEarnAnOldCoin();
  for (int level = 1; level <= 40; ++level) setRecord(level, 1);
  scr1_3update(file, global);
  // Here only the later upgrade runs, yet the result is again 7, so it also applies the earlier
  // list when that is still due.
  EXPECT_EQ(stage(17).record, 1 + 4 + 2);
  EXPECT_TRUE(global.newcoinset && global.accessgems);
  EXPECT_EQ(global.newestcoincountever, 1);
  EXPECT_EQ(global.newcoinparlevelcount, 16);
  EXPECT_TRUE(save::gemgame.isSet(file) && stage(1, GameMode::gem).unlocked);
}

}  // namespace
}  // namespace kablumers
