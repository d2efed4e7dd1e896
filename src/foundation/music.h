#pragma once

#include <array>
#include <span>

#include "foundation/game.h"

namespace kablumers {

inline constexpr std::array kAllTracks{Track::mBGM1, Track::mBGM2,  Track::mBGM3, Track::mBGM4,
                                       Track::mBGM5, Track::mBGM6,  Track::mBGM7, Track::mBGM8,
                                       Track::mBGM9, Track::mBGM10, Track::mBGM11};

/// All but the two tracks of the endings.
inline constexpr std::array kStageTracks{Track::mBGM1, Track::mBGM2, Track::mBGM3,
                                         Track::mBGM4, Track::mBGM5, Track::mBGM6,
                                         Track::mBGM7, Track::mBGM8, Track::mBGM11};

/// From mBGM1 up to and including `last`.
constexpr std::span<const Track> tracksUpTo(Track last) {
  return std::span(kAllTracks).first(indexOf(last) + 1);
}

/// Sets `global.musictrack` for the game mode and stage number.
void scr_musicassign(Game& game);

/// Brings the stage tracks into line with `global.musictrack` and the music switch.
/// A track that is playing already goes on from where it is.
void scr_musicplay(Game& game);

/// Stops every track.
void scrMusicKill(Game& game);

/// Starts a track looping unless music is switched off; other tracks play on.
void startTrack(Game& game, Track track);
void stopTracks(Game& game, std::span<const Track> tracks);
/// The tracks go on playing, silently, until they are stopped.
void fadeOutTracks(Game& game, std::span<const Track> tracks, double milliseconds);

}  // namespace kablumers
