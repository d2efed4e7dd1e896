/*
 * Draws small stages as text and checks what is made of them on the way from text to a running
 * room. A sketch from `plain` is parsed, and then either the `Stage` is inspected, or the message
 * of the exception is searched, or `stageRoom` turns it into a room that a `TestGame` enters,
 * where the live instances are examined. The last tests ask the stage table instead, over the test
 * content and over files written to a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "flow/stages/stage_room.h"
#include "flow/stages/stage_table.h"
#include "play/hazards/crawler.h"
#include "play/hazards/turret.h"
#include "sketch.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

/// A sound stage, unless the header spoils it. With a header of one line the picture is on line 5.
Sketch plain(const std::string& header = "counts: red 3", Size cells = {40, 30}) {
  // With the default size, rows 26 and 27 are the lowest inside the steel, so both pieces stand on
  // the floor. The goal is six cells wide and takes columns 30 to 35.
  return Sketch(header, cells).put({4, 26}, 'R').put({30, 26}, 'T');
}

// Gives the message of the reader's exception, or an empty text if the stage was read without one.
// Any other type of exception passes through and fails the test.
std::string errorsOf(const Sketch& sketch, GameMode mode = GameMode::normal) {
  try {
    sketch.stage({mode, 1});
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

// The patch of 120 cells splits into strips 8, 4, 2 and 1 cells wide: one block of 8 by 8, two of
// 4 by 4, four of 2 by 2 and eight single cells, which is 64 + 32 + 16 + 8.
TEST(StageReader, MergesBreakableCellsIntoTheLargestBlocks) {
  const Stage stage = plain().fill({10, 5, 15, 8}, 'o').stage();
  EXPECT_EQ(stage.all(Kind::oBlueBook64).size(), 1);
  EXPECT_EQ(stage.all(Kind::oBlueBlock16).size(), 2);
  EXPECT_EQ(stage.all(Kind::oBlueBlock4).size(), 4);
  EXPECT_EQ(stage.all(Kind::oImpassableBlock).size(), 8);
}

TEST(StageReader, SaysWhereAFaultIsAndHowToMendIt) {
  const std::pair<Sketch, std::string> cases[] = {
      {plain("counts: red 3, mauve 2"), "sketch:3:16: expected one of: red, pink,"},
      {plain().put({9, 7}, 'Q'), "sketch:12:10: cell 9,7: 'Q' stands for no piece"},
      {plain().fill({9, 7, 3, 2}, '#'), "cell 11,7: '#' comes in pieces of 2 by 2"},
      {plain().fill({9, 7, 1, 1}, '|'), "cell 9,7: '|' lies on no beam"},
      {plain("counts: red 3, blue 1"), "blue has a count but no pad; add a 'B'"},
      {plain().put({8, 26}, 'G'), "cell 8,26: green has a pad but no count"},
      {plain().put({8, 26}, 'S'), "red has more than one pad"},
      {plain().fill({5, 24, 1, 1}, 'o'), "cell 4,26: leave two rows of air"},
      {plain().fill({30, 26, 6, 2}, '.'), "needs one goal 'T'"},
      {plain().put({12, 2}, '!').put({13, 26}, 'i'), "cell 12,2: put a receiver 'i'"},
      {plain().put({12, 9}, '[').put({17, 9}, ']'), "an even number of cells"},
      {plain().put({12, 2}, 'v'), "has 1 turrets, but"},
      {plain("counts: red 3\nportal: 40,3"), "outside the picture"},
      {Sketch("counts: red 3", {38, 30}), "make it at least 40 by 30"},
  };
  // The unspoilt sketch has to pass, or the cases below would say nothing about their own change.
  EXPECT_EQ(errorsOf(plain()), "");
  for (const auto& [sketch, expected] : cases) {
    EXPECT_NE(errorsOf(sketch).find(expected), std::string::npos) << errorsOf(sketch);
  }
  // A holder is as wide as the goal, so this one replaces the `T` entirely.
  EXPECT_NE(errorsOf(plain().put({30, 26}, 'Y'), GameMode::gem).find("needs 3 gem holders"),
            std::string::npos);
}

TEST(StageReader, ReportsEveryFaultOnce) {
  const std::string errors =
      errorsOf(plain("counts: red 3\nsky: blue").fill({9, 7, 5, 5}, 'Q').put({20, 7}, 'Z'));
  // Two line breaks part three messages: one for the header's `sky`, one for the whole patch of 25
  // `Q` cells and one for the `Z`.
  EXPECT_EQ(std::ranges::count(errors, '\n'), 2) << errors;
}

TEST(StageRoom, GivesTurretsTheirSettingsInOrder) {
  TestGame game;
  // The named cell 20,26 takes the first setting, and the others follow in reading order of the
  // picture, not in the order of the `put` calls: 14,2 and 24,2 share the `x2`, and 10,8 takes the
  // last. A dash leaves the turret's own value, here an interval of 36, a timer of 24 and a speed
  // of 4 the way it points.
  game.enterRoom(
      stageRoom(plain("counts: red 3\nturrets: 12/1 (-, -6), -/7 x2, 30/-\nturret-order: 20,26")
                    .put({24, 2}, 'v')
                    .put({10, 8}, '>')
                    .put({14, 2}, 'v')
                    .put({20, 26}, '^')
                    .stage()));
  const auto settingsAt = [&](Point cell) {
    const auto found = game.instances().allIn(Box::at(cell * kStageCell, {1, 1}), Kind::oSolid);
    const auto& turret = dynamic_cast<Turret&>(*found.at(0));
    return std::array{turret.interval, turret.timer, turret.zxvel, turret.zyvel};
  };
  EXPECT_EQ(settingsAt({20, 26}), (std::array{12, 1, 0, -6}));
  EXPECT_EQ(settingsAt({14, 2}), (std::array{36, 7, 0, 4}));
  EXPECT_EQ(settingsAt({24, 2}), (std::array{36, 7, 0, 4}));
  EXPECT_EQ(settingsAt({10, 8}), (std::array{30, 24, 4, 0}));
}

TEST(StageRoom, StartsWithItsCreaturesOnTheirPadsAndInView) {
  TestGame game;
  game.enterRoom(stageRoom(Sketch("counts: pink 2, green 1, blue 4", {120, 60})
                               .put({60, 30}, 'P')
                               .put({4, 56}, 'S')
                               .put({30, 56}, 'T')
                               .put({90, 56}, 'c')
                               .stage()));
  // A creature starts over the middle of its pad, 8 above the top. The `P` at 60,30 is two cells
  // wide: 60 * 8 + 8 = 488 and 30 * 8 - 8 = 232. The `S` at 4,56 is six wide: 4 * 8 + 24 = 56 and
  // 56 * 8 - 8 = 440.
  EXPECT_EQ(game.first(Kind::oPinkDummy)->position(), (Point{488, 232}));
  EXPECT_EQ(game.first(Kind::oGreenDummy)->position(), (Point{56, 440}));
  EXPECT_FALSE(game.exists(Kind::oRedDummy));
  EXPECT_EQ(game.first(Kind::oStartingRed)->pictureName(), "sOrangeBase16");
  EXPECT_EQ(game.first<Crawler>(Kind::oFizzlet)->godir, Crawler::State::leftabove);
  EXPECT_EQ(game.global.beginblue, 4);
  // Taken before the first step, so a view that had to travel to the creature would differ after
  // the 30 steps.
  const Box view = game.playView().region;
  game.run(30);
  EXPECT_TRUE(view.contains(game.first(Kind::oPinkPlayer)->position()));
  EXPECT_EQ(game.playView().region, view);
}

TEST(StageRoom, AVerticalBeamOfAnyLengthReachesItsReceiver) {
  for (const auto& [emitter, receiver] : {std::pair('!', 'i'), std::pair('?', 'j')}) {
    for (int gap = 1; gap <= 4; ++gap) {
      TestGame game;
      game.enterRoom(stageRoom(plain().put({12, 2}, emitter).put({12, 4 + gap}, receiver).stage()));
      for (int row = 4; row < 28; ++row) {
        const bool deadly = game.instances().anyIn({96, row * kStageCell, 16, 8}, Kind::hazard);
        // The first row of the receiver is not judged. With a gap of 3 the receiver starts at row
        // 7, so rows 4 to 6 must be deadly and rows 8 to 27 must not.
        if (row != 4 + gap) {
          EXPECT_EQ(deadly, row < 4 + gap) << emitter << " gap " << gap << " row " << row;
        }
      }
    }
  }
}

TEST(StageTable, LeadsToStagesAndEndingsOnly) {
  const StageTable table(testContent());
  EXPECT_EQ(table.roomFor(GameMode::normal, 0), "rTestLevel");
  EXPECT_EQ(table.roomFor(GameMode::practice, 1), "rLevel1");
  EXPECT_EQ(table.roomFor(GameMode::gem, 13), "rEndGems");
  EXPECT_EQ(table.roomFor(GameMode::gem, 0), std::nullopt);
  EXPECT_EQ(table.roomFor(GameMode::normal, 82), std::nullopt);
  EXPECT_EQ(table.roomFor(GameMode::other, 1), std::nullopt);
}

TEST(StageTable, ReadsAHeaderAtOnceAndTheRestOnEntry) {
  TemporaryFolder folder;
  const auto write = [&](const std::string& name, const Sketch& sketch, const std::string& room) {
    std::string text = sketch.text();
    // Every sketch names the same room, so its seven letters are swapped to give each file a room
    // of its own.
    text.replace(text.find("rSketch"), 7, room);
    std::ofstream(folder / name) << text;
  };
  write("normal-01.stage", plain(), "rOne");
  write("normal-02.stage", plain().put({9, 7}, 'Q'), "rTwo");
  Content content;
  // Loading has to succeed although the second picture holds a bad cell, since only `whole` reads
  // that far.
  StageTable::load(content, folder.path());
  EXPECT_EQ(StageTable(content).roomFor(GameMode::normal, 2), "rTwo");
  EXPECT_EQ(content.rooms.at("normal-01").whole().size, (Size{40 * kStageCell, 30 * kStageCell}));
  const auto errorOf = [](const std::function<void()>& action) -> std::string {
    try {
      action();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  };
  EXPECT_THAT(errorOf([&] { content.rooms.at("rTwo").whole(); }),
              testing::HasSubstr("normal-02.stage:12:10: cell 9,7:"));

  // A fault in the header, in contrast, already stops `load`.
  write("normal-03.stage", plain("counts: red 3, mauve 2"), "rThree");
  Content again;
  EXPECT_THAT(errorOf([&] { StageTable::load(again, folder.path()); }),
              testing::HasSubstr("normal-03.stage:3:16: expected one of"));
}

}  // namespace
}  // namespace kablumers
