/*
 * Runs the game and its script driver as separate processes and judges them by exit status,
 * output, saved settings and window size. Their commands pass through isolated(), which clears the
 * display variables and moves the home folder to a temporary one. RealWindow adds a virtual X
 * server: SetUp() waits for its display number, onScreen() hands that number to a program, and
 * onWindow() plays the user with xdotool. The programs run at their own pace, so the effects of
 * input are polled for with eventually().
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "support/process.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

// The programs are looked for beside the test's own executable, so the folder that the tests are
// started from does not matter.
std::string programPath(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string program(const std::string& name) { return "'" + programPath(name) + "'"; }

void expectOneLine(const std::string& errors, const std::string& about) {
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  EXPECT_NE(errors.find(about), std::string::npos) << errors;
}

/// The programs as a player starts them, away from the desktop and the save file of whoever tests.
class Programs : public testing::Test {
 protected:
  std::string isolated(const std::string& command) const {
    // env drops the variables first and then applies assignments from left to right, so a command
    // may begin with its own: a later SDL_AUDIODRIVER=none wins over the dummy.
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_DATA_HOME "
           "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy HOME='" +
           home.path() + "' " + command;
  }

  TemporaryFolder home;
};

TEST_F(Programs, WithoutADisplayTheGameSaysSoAndFails) {
  Process game(isolated(program("kablumers")));
  EXPECT_EQ(game.wait(), 1);
  expectOneLine(game.errors(), "cannot open a window");
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share/kablumers/kablumers.ini"));
}

TEST_F(Programs, WithoutItsAssetsTheGameSaysSoAndFails) {
  std::filesystem::copy_file(programPath("kablumers"), home / "kablumers");
  Process game(isolated(home / "kablumers"));
  EXPECT_EQ(game.wait(), 1);
  expectOneLine(game.errors(), "assets");
}

TEST_F(Programs, ABadLineEndsTheDriverWithStatusTwo) {
  replaceFile(home / "script", "echo fine\nfly\necho never\n");
  Process driver(isolated(program("kablumers-drive") + " " + home / "script"));
  EXPECT_EQ(driver.wait(), 2);
  EXPECT_EQ(driver.output(), "fine\n");
  expectOneLine(driver.errors(), home / "script:2: ");
}

class RealWindow : public Programs {
 protected:
  void SetUp() override {
    // The server writes its number and then a newline; without waiting for the newline, half a
    // number might be read.
    ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
  }

  std::string onScreen(const std::string& command) const {
    return isolated("DISPLAY=:" + std::to_string(std::stoi(server.output())) + " " + command);
  }

  /// Runs xdotool commands on the game's window, once that is there.
  std::string onWindow(const std::string& commands) const {
    Process hand(onScreen("xdotool search --sync --onlyvisible --name Kablumers " + commands));
    EXPECT_EQ(hand.wait(), 0) << hand.errors();
    return hand.output();
  }

  bool saves(const std::string& line) const {
    return eventually(
        [&] { return readFile(home / "kablumers/kablumers.ini").find(line) != std::string::npos; });
  }

  // -displayfd lets the server pick a free number, and -noreset keeps it from resetting when its
  // last client, often a short xdotool run, disconnects.
  Process server{"Xvfb -displayfd 1 -noreset -screen 0 1600x900x24"};
};

TEST_F(RealWindow, TheGameFitsTheDesktopTakesKeysAndPlaysOnWithoutASoundDevice) {
  Process game(
      onScreen("SDL_AUDIODRIVER=none XDG_DATA_HOME=" + home.path() + " " + program("kablumers")));
  // 810 is nine tenths of the screen's 900, and 455 is 810 * 9 / 16 rounded down.
  EXPECT_NE(onWindow("getwindowgeometry").find("455x810"), std::string::npos);
  ASSERT_TRUE(eventually([&] { return !game.errors().empty(); }));
  // Window 0 makes xdotool type as a keyboard would, into whatever has the focus, so the focus
  // must be set first.
  onWindow("windowfocus --sync key --window 0 F10");
  EXPECT_TRUE(saves("scanlines = On"));
  EXPECT_EQ(game.stop(), 0);
  expectOneLine(game.errors(), "without sound");
}

TEST_F(RealWindow, AClickInAResizedWindowFindsItsButton) {
  TestGame twin;
  twin.enter(Room::rOptions);
  // Read from a game in this process, so that no position is written down here. The sum of two
  // edges halved is the centre, and halved again it fits the half-size picture.
  const Box button = twin.first(Kind::oSFXButton)->box();
  // Half the canvas's size, between two bars of 420 pixels.
  const Point at{420 + (button.left + button.right()) / 4, (button.top + button.bottom()) / 4};

  replaceFile(home / "script", "room rOptions\n");
  Process game(onScreen("SDL_AUDIODRIVER=none " + program("kablumers-drive") + " --window " +
                        "--save-dir " + home / "kablumers" + " " + home / "script"));
  ASSERT_TRUE(eventually([&] { return !game.errors().empty(); })) << "the first frame is shown";
  // mousemove takes screen coordinates; with the window at 0 0 they are window coordinates too.
  onWindow("windowmove 0 0 windowsize --sync 1200 640 mousemove " + std::to_string(at.x) + " " +
           std::to_string(at.y) + " click --window 0 1");
  EXPECT_TRUE(saves("sounds = Off"));
  EXPECT_EQ(game.stop(), 0) << game.errors();
}

TEST_F(RealWindow, TheKeyboardSettingsSizeTheWindow) {
  // Up twice to SETTINGS, into it, and SCREEN on from 640x480 to 960x720.
  replaceFile(home / "script",
              "show oTitleScreenObject rTitleScreen\nstep 2\n"
              "down 38\nstep 2\nup 38\nstep 2\ndown 38\nstep 2\nup 38\nstep 2\n"
              "down 88\nstep 2\nup 88\nstep 2\ndown 88\nstep 2\nup 88\nstep 2\n");
  Process game(onScreen("SDL_AUDIODRIVER=none " + program("kablumers-drive") + " --window " +
                        home / "script"));
  const auto becomes = [&](const std::string& size) {
    return eventually(
        [&] { return onWindow("getwindowgeometry").find(size) != std::string::npos; });
  };
  EXPECT_TRUE(becomes("960x720"));
  // Full screen takes a window manager to show, which this display has not; coming back from it
  // must still give the smallest window.
  onWindow("windowfocus --sync key --window 0 --delay 200 x x");
  EXPECT_TRUE(becomes("320x240"));
  onWindow("windowfocus --sync key --window 0 --delay 200 x");
  EXPECT_TRUE(becomes("640x480"));
  EXPECT_EQ(game.stop(), 0) << game.errors();
}

}  // namespace
}  // namespace kablumers
