/*
 * Picks the track of a stage and loops it after stopping the other stage tracks. scr_musicassign
 * stores the choice in the globals and scr_musicplay acts on it, so the first must run before the
 * second when the mode or level changes.
 */
#include "foundation/music.h"

namespace kablumers {
namespace {

// The k of mBGM<k> for each stage, from stage 1.
// clang-format off
constexpr std::array kNormalTracks{
    1, 1, 3, 2, 6, 3, 6, 1, 4, 2,
    6, 1, 4, 2, 3, 1, 4, 3, 6, 4,
    1, 2, 6, 1, 8, 4, 2, 1, 4, 3,
    2, 8, 1, 3, 4, 5, 2, 4, 1, 6,
    4, 1, 3, 5, 2, 8, 6, 3, 1, 2,
    4, 5, 5, 3, 6, 1, 4, 8, 6, 1,
    7, 4, 6, 2, 5, 1, 4, 7, 6, 5,
    8, 7, 5, 1, 2, 5, 7, 6, 5, 8};
// clang-format on
constexpr std::array kGemTracks{8, 3, 6, 3, 4, 6, 8, 5, 1, 8, 4, 7, 10};
constexpr std::array kExtendTracks{11, 3, 1, 2, 4, 2, 3, 11};

std::optional<Track> lookUp(std::span<const int> table, int level) {
  if (level < 1 || level > std::ssize(table)) return {};
  // Both the level and the track number count from 1. Gem level 2 reads entry 1, which is 3, and
  // gives kAllTracks[2].
  return kAllTracks[table[level - 1] - 1];
}

std::optional<Track> trackFor(GameMode mode, int level) {
  // This is level 81 of the normal mode; practice goes to the table instead, which ends at 80 and
  // gives it nothing.
  if (mode == GameMode::normal && level == std::ssize(kNormalTracks) + 1) return Track::mBGM9;
  switch (mode) {
    case GameMode::normal:
    case GameMode::practice: return level == 0 ? Track::mBGM10 : lookUp(kNormalTracks, level);
    case GameMode::gem: return lookUp(kGemTracks, level);
    case GameMode::extend: return lookUp(kExtendTracks, level);
    case GameMode::other: break;
  }
  return {};
}

}  // namespace

void scr_musicassign(Game& game) {
  game.global.musictrack = trackFor(game.global.gamemode, game.global.level);
}

void scr_musicplay(Game& game) {
  const std::optional<Track> track = game.global.musictrack;
  if (!track || game.global.music == Switch::off) {
    stopTracks(game, kStageTracks);
    return;
  }
  // A setting that is neither on nor off leaves the sound as it is.
  if (game.global.music != Switch::on) return;
  if (game.sound.isPlaying(nameOf(*track))) {
    // A restart during the clear tally finds the track faded out.
    game.sound.setVolume(nameOf(*track), 1);
    return;
  }
  // Reached only when the wanted track is not playing, so restarting a stage does not start its
  // music over.
  stopTracks(game, kStageTracks);
  startTrack(game, *track);
}

void scrMusicKill(Game& game) { stopTracks(game, kAllTracks); }

void startTrack(Game& game, Track track) {
  if (game.global.music == Switch::on) game.sound.loop(nameOf(track));
}

void stopTracks(Game& game, std::span<const Track> tracks) {
  for (const Track track : tracks) game.sound.stop(nameOf(track));
}

// Takes the volume to 0 and calls no stop; scr_musicplay sets it back to 1 if its track still
// counts as playing.
void fadeOutTracks(Game& game, std::span<const Track> tracks, double milliseconds) {
  for (const Track track : tracks) game.sound.fade(nameOf(track), 0, milliseconds);
}

}  // namespace kablumers
