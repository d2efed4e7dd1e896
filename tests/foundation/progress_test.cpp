/*
 * Writes stage records into an empty in-memory save and checks what is derived from them: opened
 * stages, counts of clears, and expert targets. The last test covers the play clock. Several
 * tables put a value just inside a limit next to one just outside it, most often around the 80
 * normal stages.
 */
#include "foundation/save/progress.h"

#include <gtest/gtest.h>

#include "foundation/expert_targets.h"
#include "foundation/save/play_statistics.h"

namespace kablumers {
namespace {

constexpr GameMode kNormal = GameMode::normal;

TEST(Progress, ThreeClearsOfARowOpenTheNext) {
  using Levels = std::vector<int>;
  // Each pair holds the cleared stages and those that open. Stages 1, 3 and 4 are three of the
  // first row and open 5 to 8. Stages 7, 8 and 9 are also three, but they span two rows and open
  // nothing, and the last row has none after it.
  const std::vector<std::pair<Levels, Levels>> cases{
      {{2}, {3, 4}},          {{1, 3, 4}, {5, 6, 7, 8}},
      {{7, 8, 9}, {}},        {{73, 74, 76}, {77, 78, 79, 80}},
      {{77, 78, 79, 80}, {}},
  };
  for (const auto& [cleared, expected] : cases) {
    IniStore store("");
    IniFile file(store);
    for (const int level : cleared) file.write(save::record(kNormal, level), 1);
    scrUnlockLevels(file);
    Levels opened;
    // Looking as far as 90 would also catch a stage opened beyond the last one, 80.
    for (int level = 1; level <= 90; ++level) {
      if (StageProgress::read(file, kNormal, level).unlocked) opened.push_back(level);
    }
    EXPECT_EQ(opened, expected);
  }
}

TEST(Progress, CountsRecordsAndExpertClearsOfTheNormalStagesApart) {
  IniStore store("");
  IniFile file(store);
  for (const auto& [name, value] : std::map<std::string, double>{{"level1record", 3},
                                                                 {"level80record", 1},
                                                                 {"level2record", 0},
                                                                 {"level81record", 1},
                                                                 {"gemlevel3record", 1},
                                                                 {"level7parbeaten", 1},
                                                                 {"level8parbeaten", 2}}) {
    file.write({"leveldata", name}, value);
  }
  // Only stages 1 and 80 count: a record of 0 is no clear, stage 81 lies outside, and the gem
  // stage belongs to another mode.
  EXPECT_EQ(scr_levelsclearedcount(file).levelsbeaten, 2);
  // A stored 1 marks an expert clear, but a stored 2 does not.
  EXPECT_EQ(scr_levelsclearedcount(file).levelsparmet, 1);
  EXPECT_TRUE(StageProgress::read(file, GameMode::gem, 3).cleared());

  scr_skipsavecode(file, 40);
  const auto listed = scr_levelselectdataget(file);
  EXPECT_TRUE(listed.front().unlocked && listed.back().unlocked);
  // The second entry stays locked, so the skip does not open everything between the first and the
  // last. The record of stage 1 survives it too.
  EXPECT_FALSE(listed[1].unlocked);
  EXPECT_EQ(listed.front().record, 3);
}

TEST(Progress, AStageOutsideTheTableLeavesTheCallersTarget) {
  using enum GameMode;
  // No target in the table is negative, so finding this value afterwards proves that the call left
  // its argument alone.
  constexpr int kPreset = -7;
  for (const auto& [mode, level, expected] :
       std::vector<std::tuple<GameMode, int, int>>{{normal, 1, 6},
                                                   {normal, 80, 13},
                                                   {gem, 12, 1},
                                                   {extend, 6, 22},
                                                   {normal, 0, kPreset},
                                                   {normal, 81, kPreset},
                                                   {gem, 13, kPreset},
                                                   {extend, -1, kPreset},
                                                   {practice, 1, kPreset}}) {
    int partest = kPreset;
    scr_parload({.gamemode = mode, .level = level}, partest);
    EXPECT_EQ(partest, expected) << level;
  }
}

TEST(Progress, ThePlayClockCarriesIntoHours) {
  // The first step brings littletimer to 23 and changes nothing else. The second reaches 24, and
  // the carry runs through seconds and minutes into the hour.
  PlayStatistics clock{.littletimer = 22, .seconds = 59, .minutes = 59};
  clock.countStep();
  EXPECT_EQ(clock.hours, 0);
  clock.countStep();
  EXPECT_EQ(clock.hours, 1);
  EXPECT_EQ(clock.littletimer + clock.seconds + clock.minutes, 0);
}

}  // namespace
}  // namespace kablumers
