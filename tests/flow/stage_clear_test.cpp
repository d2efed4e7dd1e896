/*
 * Wins small stages and follows what comes after: the save, the pan to the goal, the tally, and
 * the next stage or a notice. clear plays 30 steps and then creates the win object, so step counts
 * in the tests start at the win. Input moves this sequence on in stages, and the tests tell them
 * apart by which texts are drawn.
 */
#include "flow/clear/clear_results.h"
#include "flow_fixture.h"
#include "foundation/save/play_statistics.h"

namespace kablumers {
namespace {

constexpr const char* kHeadline = " STAGE CLEARED!";

class StageClear : public FlowTest {
 protected:
  void clear(GameMode mode, int level, int reds) {
    choose(mode, level);
    beginSmallStage({reds, 0, 0, 0, 0});
    game.run(30);
    game.create(Kind::oWinObject, kGoal);
  }
};

TEST_F(StageClear, SavesAtOnceThenFreezesPansAndTalliesOnTime) {
  clear(GameMode::normal, 1, 20);
  EXPECT_EQ(game.openSave().whole(save::record(GameMode::normal, 1)), 20);
  // The 30 steps played before the win carry one second of 24 steps and leave 6.
  EXPECT_EQ(PlayStatistics::read(game.openSave()).littletimer, 30 - 24);
  EXPECT_TRUE(game.isPlaying(Effect::sndFanfare));

  game.run(6);
  EXPECT_EQ(game.count(Kind::oPlayerParent), 1);
  game.run(2);
  EXPECT_EQ(game.count(Kind::oDummyRealDummy), 1);

  // stepsUntilDrawn runs the game itself, so these counts follow on from one another. The headline
  // comes 8 + 10 = 18 steps after the win, and REMAINING: three steps later.
  EXPECT_EQ(stepsUntilDrawn(kHeadline), 10);
  // The corner ends at 480 + 16 - 160 = 336 across and 200 - 48 = 152 down.
  EXPECT_EQ(game.playView().region.corner(), (kGoal + Point{16 - 160, -48}));
  EXPECT_EQ(stepsUntilDrawn("REMAINING:"), 3);
  EXPECT_EQ(stepsUntilDrawn("REMAINING: 20"), 6 + 19 + 4);  // The icons hold the clock.
  EXPECT_EQ(stepsUntilDrawn("NEW RECORD SET!"), 4);
  const int target = expertTargetOf({GameMode::normal, 1});
  EXPECT_EQ(stepsUntilDrawn("EXPERT TARGET: " + std::to_string(target)), 8);
  EXPECT_EQ(stepsUntilDrawn(" EXPERT CLEAR!"), 8);
  // With no input the tally finishes but the level stays where it was.
  EXPECT_EQ(game.global.level, 1);
}

TEST_F(StageClear, AHeldKeyIsNoPressTheFirstPressCompletesAndTheSecondAdvances) {
  // The stored record equals the single red that is left, so matching a record must not announce a
  // new one.
  game.openSave().write(save::record(GameMode::normal, 5), 1);
  // Enter goes down before the win and stays down, so it must not cut the pan short. Only presses
  // made after its release count.
  game.down(key::enter);
  clear(GameMode::normal, 5, 1);
  game.run(11);
  game.up(key::enter);
  game.run();
  EXPECT_FALSE(game.drawn(kHeadline));

  game.press(kJump);
  EXPECT_TRUE(game.drawn("REMAINING: 1"));
  EXPECT_FALSE(game.drawn("NEW RECORD SET!"));
  EXPECT_FALSE(game.drawn(" EXPERT CLEAR!"));

  game.press(key::enter);
  EXPECT_TRUE(game.drawn("STAGE 6"));
  EXPECT_TRUE(std::ranges::none_of(game.sound.voices(), &Voice::looping));
}

TEST_F(StageClear, TapsAnywhereOnTheViewEndThePanCompleteTheTallyAndAdvance) {
  clear(GameMode::gem, 2, 1);
  game.run(11);
  // The taps lie near three different corners of the view, far from any button a player would aim
  // at, to show that position does not matter.
  tapInView({2, 2});
  EXPECT_TRUE(game.drawn(kHeadline));
  EXPECT_FALSE(game.drawn("REMAINING:"));
  tapInView({317, 237});
  EXPECT_TRUE(game.drawn("REMAINING: 1"));

  game.down(kJump);  // Together with the tap, it still advances by one stage.
  tapInView({2, 237});
  EXPECT_TRUE(game.drawn("GEM STAGE 3"));
}

TEST_F(StageClear, IconsFollowTheColourCycleInTheLookOfTheGraphicsMode) {
  game.global.gamegraphics = Graphics::shadow;
  beginSmallStage({2, 1, 1, 1, 1});
  game.create(Kind::oWinObject, kGoal);
  ASSERT_GT(stepsUntilDrawn("REMAINING: 6"), 0);
  // Two reds fill the first places at 86 and 94. The loop adds 8 before it compares, so the pink
  // icon is expected at 102 and the others at 110, 118 and 126.
  int x = game.playView().region.left + 86 + 8;
  for (const char* icon : {"sPinkPlayerStillRight16", "sGreenPlayerStillRightTally",
                           "sBluePlayerStillRightTally", "sBluePlayerStillRightDeep16"}) {
    ASSERT_TRUE(game.drawn(icon)) << icon;
    EXPECT_EQ(game.drawn(icon)->at.x, x += 8);
  }
}

TEST_F(StageClear, MilestonesLeadToTheirNotices) {
  struct Case {
    GameMode mode;
    int level;
    const char* notice;
  };
  for (const auto& [mode, level, notice] :
       {Case{GameMode::normal, 16, "GOT RED COIN:#16 STAGES CLEARED"},
        Case{GameMode::practice, 32, "GOT RED COIN:#32 STAGES CLEARED"},
        Case{GameMode::normal, 40, "YOU CAN NOW PLAY"},
        Case{GameMode::gem, 12, "GOT RED COIN:#KABLUMERS GEMS CLEARED"}}) {
    // Records are written for normal stages whatever the mode of the case, and they pile up
    // because the cases share one game and one save.
    for (int earlier = 1; earlier < level; ++earlier) {
      game.openSave().write(save::record(GameMode::normal, earlier), 1);
    }
    clear(mode, level, 1);
    // Sixty steps let the tally finish, so the first press brings the notice and the second leaves
    // it.
    game.run(60);
    game.press(kJump);
    EXPECT_TRUE(game.drawn(notice)) << notice;
    game.press(kJump);
  }
  // Three of the four notices grant a coin. The one for stage 40 only opens something to play.
  EXPECT_EQ(game.openSave().whole(save::coincount), 3);
}

}  // namespace
}  // namespace kablumers
