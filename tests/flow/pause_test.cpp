/*
 * Plays a small stage up to a pause, a failure or a restart and checks the outcome through the
 * room, the drawn text, the speed and the saved clock. beginAndPause brings a case to the pause
 * menu of stage 2, and tapButton then finds a menu button by its kind. Other cases start the stage
 * directly because they count steps from its beginning.
 */
#include "flow_fixture.h"
#include "foundation/save/play_statistics.h"

namespace kablumers {
namespace {

class Pause : public FlowTest {
 protected:
  void beginAndPause(GameMode mode) {
    choose(mode, 2);
    beginSmallStage({3, 0, 0, 0, 0});
    game.run(10);
    game.press(key::enter);
  }
  bool paused() const { return game.exists(Kind::oInGameMainMenu); }

  void tapButton(Kind button) {
    // Subtracting the view's corner turns the button's room position into a view position, which
    // is what tapInView expects.
    const Box box = game.first(button)->box() + -game.playView().region.corner();
    tapInView({box.left + box.width / 2, box.top + box.height / 2});
  }
};

TEST_F(Pause, IsRefusedForFiveStepsAndSwitchesOffAllButTheScanlines) {
  beginSmallStage({3, 0, 0, 0, 0});
  game.run(4);
  game.press(key::enter);
  EXPECT_FALSE(paused());

  game.hold({key::enter}, 1);
  EXPECT_TRUE(paused());
  EXPECT_FALSE(game.exists(Kind::oKablumerGameController));
  EXPECT_TRUE(game.exists(Kind::oScanlines));
  EXPECT_TRUE(game.drawn("sBlueQuiboLite"));

  game.run(3);
  game.press(key::enter);
  EXPECT_TRUE(paused());
  game.hold({key::enter}, 1);
  EXPECT_FALSE(paused());
  EXPECT_TRUE(game.exists(Kind::oKablumerGameController));
}

TEST_F(Pause, ShowsARecordOnlyForAStageThatHasOneInThisMode) {
  // The record belongs to gem stage 2. Normal stage 2 shares the number but has no record, so its
  // pause menu shows a single text.
  game.openSave().write(save::record(GameMode::gem, 2), 7);
  beginAndPause(GameMode::normal);
  EXPECT_EQ(game.texts().size(), 1);
  beginAndPause(GameMode::gem);
  EXPECT_TRUE(game.drawn("RECORD: 7"));
}

TEST_F(Pause, LeadsToTheStageListTheTitleOrARestartWithoutSavingTheClock) {
  for (const auto& [mode, list] : {std::pair{GameMode::normal, Room::rNewLevelSelect},
                                   {GameMode::gem, Room::rKablumersGemsMenu},
                                   {GameMode::extend, Room::rKablumersExtendMenu}}) {
    beginAndPause(mode);
    game.press(key::backspace);
    EXPECT_TRUE(game.isIn(list));
    beginAndPause(mode);
    tapButton(Kind::oInGameStageSelect);
    EXPECT_TRUE(game.isIn(list));
  }
  beginAndPause(GameMode::normal);
  tapButton(Kind::oInGameMainMenu);
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));

  beginAndPause(GameMode::normal);
  game.press(key::f(5));
  EXPECT_TRUE(game.drawn("STAGE 2"));
  // Ten steps were played before the pause, yet the stored count is still 0, so restarting does
  // not write the clock.
  EXPECT_EQ(PlayStatistics::read(game.openSave()).littletimer, 0);
}

TEST_F(Pause, SlowMotionRunsOnlyDuringPlay) {
  // Control stays down for the whole test, so only the state of play can move the speed between 6
  // and 24.
  game.down(key::control);
  for (const Kind end : {Kind::oLevelEnd, Kind::oWinObject}) {
    beginSmallStage({3, 0, 0, 0, 0});
    game.run();
    EXPECT_EQ(game.speed, 6);
    game.create(end);
    game.run();
    EXPECT_EQ(game.speed, 24);
  }
  beginAndPause(GameMode::normal);
  EXPECT_EQ(game.speed, 24);
}

TEST_F(Pause, AFailedStageSavesTheClockAndRestartsAfter37UnpausedSteps) {
  IniFile file = game.openSave();
  // Ten played steps take littletimer from 20 to 30. At 24 steps a second that leaves 6 and
  // carries one second, which turns 59 seconds into a full minute.
  PlayStatistics{.littletimer = 20, .seconds = 59, .explosions = 4}.write(file);
  beginSmallStage({3, 0, 0, 0, 0});
  game.run(10);
  game.create(Kind::oLevelEnd);
  const auto saved = PlayStatistics::read(file);
  EXPECT_EQ(std::tuple(saved.minutes, saved.seconds, saved.littletimer, saved.explosions),
            std::tuple(1, 0, 6, 4));

  // Seven steps pass before the pause and 30 after it, which makes 37. The 100 steps spent paused
  // do not count.
  game.run(7);
  EXPECT_TRUE(game.drawn("STAGE FAILED"));
  game.press(key::enter);
  game.run(100);
  game.down(key::enter);
  EXPECT_EQ(game.runUntilRoomChanges(), 30);
  game.run();
  EXPECT_TRUE(game.drawn("STAGE 1"));
}

}  // namespace
}  // namespace kablumers
