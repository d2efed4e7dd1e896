/*
 * Chooses and starts the music for a mode and level and checks which tracks are then playing. play
 * sets both, lets the assignment run before the start, and joins the names of the playing tracks
 * in one string. Some tests call it repeatedly on one game to see what happens to tracks already
 * running.
 */
#include "foundation/music.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kablumers {
namespace {

using enum GameMode;

/// Starts a stage's music, and names the tracks that are then playing.
std::string play(TestGame& game, GameMode mode, int level) {
  game.global.gamemode = mode;
  game.global.level = level;
  scr_musicassign(game);
  scr_musicplay(game);
  std::string names;
  for (const Track track : kAllTracks) names += game.isPlaying(track) ? nameOf(track) : "";
  return names;
}

TEST(Music, EachModeHasItsTable) {
  for (const auto& [mode, level, track] :
       std::vector<std::tuple<GameMode, int, std::string>>{{normal, 3, "mBGM3"},
                                                           {normal, 80, "mBGM8"},
                                                           {normal, 81, "mBGM9"},
                                                           {normal, -1, ""},
                                                           {practice, 0, "mBGM10"},
                                                           {practice, 81, ""},
                                                           {gem, 13, "mBGM10"},
                                                           {gem, 0, ""},
                                                           {extend, 8, "mBGM11"},
                                                           {extend, 9, ""}}) {
    // A fresh game for each row keeps a track from an earlier row out of the result. An empty name
    // means that nothing plays.
    TestGame game;
    EXPECT_EQ(play(game, mode, level), track) << level;
  }
}

TEST(Music, OneStageTrackReplacesAnotherButNeverAnEndingsTrack) {
  TestGame game;
  play(game, normal, 0);
  // Two names in one string are two tracks at once: mBGM10 from the call before keeps playing
  // beside the stage's own.
  EXPECT_EQ(play(game, normal, 1), "mBGM1mBGM10");
  EXPECT_EQ(play(game, normal, 3), "mBGM3mBGM10");
  // Switching music off silences the stage track at the next start but leaves mBGM10 to
  // scrMusicKill.
  game.global.music = Switch::off;
  EXPECT_EQ(play(game, normal, 3), "mBGM10");
  scrMusicKill(game);
  EXPECT_EQ(play(game, normal, 3), "");
}

TEST(Music, ARestartBringsAFadingTrackBackWithoutStartingItAnew) {
  TestGame game;
  play(game, normal, 1);
  // The voice's id tells a track that was brought back from one that was started again, which
  // would have the same name.
  const auto playing = game.sound.voices().back().id;
  fadeOutTracks(game, kStageTracks, 1000);
  game.run(12);
  play(game, normal, 1);
  // These steps give the volume time to climb back to 1 from the interrupted fade.
  game.run(24);
  EXPECT_EQ(game.sound.voices().back().id, playing);
  EXPECT_EQ(game.sound.voices().back().volume, 1);
}

}  // namespace
}  // namespace kablumers
