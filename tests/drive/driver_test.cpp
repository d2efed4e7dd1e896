/*
 * Runs short command scripts through a Driver on a TestGame and checks the text it prints, the
 * state the game is left in and the picture files it writes. The fixture keeps one game, one
 * driver and one output stream for a whole test, so a later run() carries on from the room and
 * globals that the earlier one left. A script error ends up in the same returned text as the
 * output, so one comparison covers both. Files go to a temporary folder, and the screenshot test
 * moves the working directory there because its path is relative.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/files.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

class DriverTest : public testing::Test {
 protected:
  /// What the script prints, followed by its error if it has one.
  std::string run(const std::string& commands) {
    std::istringstream script(commands);
    // The driver keeps writing to this one stream, so it is emptied here and each call returns
    // only its own output.
    printed.str("");
    try {
      // The second argument names the script in error messages, as in "s:1: there is no object".
      driver.run(script, "s");
    } catch (const ScriptError& error) {
      printed << error.what();
    }
    return printed.str();
  }

  TemporaryFolder folder;
  TestGame game;
  std::ostringstream printed;
  // Declared last because it is built from game and printed, which must exist before it and
  // outlive it.
  Driver driver{game, printed};
};

TEST_F(DriverTest, ReportsWhatTheGameShowsAndPlays) {
  // Only the # that follows a space starts a remark here: "b#c" survives, and so do the two spaces
  // before it.
  EXPECT_EQ(run("# launch\n\n  sounds\r\necho a  b#c # remark"), "sound sndLogoMusic 1\na  b#c\n");
  EXPECT_EQ(run("room rLanguageSet\ndown 40\nstep\ntexts"),
            "text 160 126 fDisplayJ にほんご\ntext 160 96 fDisplay ENGLISH\n"
            "text 160 132 fDisplay >           <\n");
  // The steel block is listed under oSolid, so a list by a parent kind includes its children. The
  // scanlines are there although the script did not create them.
  EXPECT_EQ(
      run("empty 400 240\ncreate oSteelBlock 16 -8\nlist oSolid\nlist oScanlines\nstatus"),
      "instance oSteelBlock 16 -8 sSteel 0 16 -8 8 8\ninstance oScanlines 0 0 - 0 0 0 0 0\n"
      "status room=empty width=400 height=240 mode=normal level=1 graphics=normal speed=24\n");
  EXPECT_EQ(run("begin 1 2 3 4 5\ncounters"), "counters 1 2 3 4 5\n");
}

TEST_F(DriverTest, ShowsAScreenThatSendsTheGameOnAtOnce) {
  EXPECT_EQ(
      run("show oTitleScreenObject\nstep 3\nstatus"),
      "status room=empty width=320 height=240 mode=normal level=-1 graphics=normal speed=24\n");
  EXPECT_TRUE(game.exists(Kind::oTitleScreenObject));
  EXPECT_EQ(run("show oSpecialObject sGraphicsSelect\nstatus"),
            "status room=sGraphicsSelect width=320 height=272 mode=normal level=-1 "
            "graphics=normal speed=24\n");
  EXPECT_EQ(game.count(Kind::oSpecialObject), 1);
  EXPECT_EQ(run("show oNoSuchThing"), "s:1: there is no object 'oNoSuchThing'");
}

TEST_F(DriverTest, TouchesAndEntersStagesAsThePlayerWould) {
  // Touch and lift both come before the one step, and the tap must still count.
  run("touch 5 5\nlift\nstep");
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
  // Neon does not last into the gem mode, so the reset to normal shows that the command fits the
  // graphics as an ordinary change of stage does.
  game.global.gamegraphics = Graphics::neon;
  EXPECT_EQ(run("stage gem 13"), "");
  EXPECT_TRUE(game.isIn(Room::rEndGems));
  EXPECT_EQ(game.global.gamegraphics, Graphics::normal);
}

TEST_F(DriverTest, SavesFramesAtTheirShownSizeAndPicturesAsStrips) {
  const auto sizeOf = [&](const std::string& file) { return Bitmap::load(folder / file).size(); };
  game.global.orientation = Orientation::landscape;
  // The / binds tighter than the +, so each path is complete before it is joined into the script.
  EXPECT_EQ(run("shot " + folder / "new/blank.png" + "\nstage normal 1\nstep\nshot " +
                folder / "stage.png" + "\npicture sTargetPanel " + folder / "goal.png"),
            "picture sTargetPanel 48 16 4\n");
  // Landscape is set for both shots, but only the one taken in a stage comes out turned. The
  // folder "new" does not exist beforehand, so the command has to make it.
  EXPECT_EQ(sizeOf("new/blank.png"), (Size{720, 1280}));
  EXPECT_EQ(sizeOf("stage.png"), (Size{1280, 720}));
  // The printed line gives a width of 48, a height of 16 and 4 frames, so the strip is 4 * 48 =
  // 192 wide.
  EXPECT_EQ(sizeOf("goal.png"), (Size{192, 16}));
}

TEST_F(DriverTest, TheScreenshotKeyMakesItsFolderOrReportsWhyNot) {
  // The working directory belongs to the whole process, so it has to be put back for the tests
  // that follow.
  const auto usualFolder = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  // A plain file with the folder's name makes creating the folder fail.
  replaceFile("Screens", "a file in the way");
  testing::internal::CaptureStderr();
  // The failure goes to stderr and not into the script's output. The step after "up 76" lets the
  // key be seen as released, so that the next "down 76" is a new press.
  EXPECT_EQ(run("empty 9 9\ncreate oScreenshotObject 0 0\ndown 76\nstep\nup 76\nstep"), "");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
  std::filesystem::remove("Screens");
  run("down 76\nstep");
  std::filesystem::current_path(usualFolder);
  // The room is only 9 by 9, yet the picture has the size of the play area.
  EXPECT_EQ(Bitmap::load(folder / "Screens/KablumersScreen.png").size(), kPlayArea);
}

TEST_F(DriverTest, ABadLineIsNamedAndHasNoEffect) {
  const std::string before = run("status\nlist");
  // Some lines begin well and go wrong later, such as "step 100 more", so a line must be checked
  // whole before any of it is carried out. Nothing can be created below /dev/null, and /dev/full
  // opens but refuses every write as if the disk were full.
  for (const std::string line : {"fly",
                                 "step -1",
                                 "step 1.5",
                                 "step 99999999999",
                                 "step 100 more",
                                 "down",
                                 "down 88 256",
                                 "touch 1",
                                 "lift 1",
                                 "room rNowhere",
                                 "room rOptions now",
                                 "stage normal 82",
                                 "stage super 1",
                                 "empty 0 10",
                                 "empty 99999 99999",
                                 "create oSolid 0 0",
                                 "create oGem 2147483647 0",
                                 "begin 1 1 1 1",
                                 "begin 1 1 1 1 -1",
                                 "list oNothing",
                                 "counters",
                                 "shot",
                                 "shot /dev/null/x.png",
                                 "shot /dev/full",
                                 "picture sNothing x.png"}) {
    EXPECT_EQ(run("\n" + line + "\necho never").substr(0, 5), "s:2: ") << line;
    EXPECT_EQ(run("status\nlist"), before) << line;
  }
}

}  // namespace
}  // namespace kablumers
