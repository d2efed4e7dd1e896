/*
 * Lists the sound effects and music tracks; the enumerators' own spellings serve as their name
 * strings.
 */
#pragma once

#include <string_view>

#include "engine/enum_name.h"

namespace kablumers {

enum class Effect {
  sndJump,
  sndBlock,
  sndKablume,
  sndCrash,
  sndCoin,
  sndBreak,  ///< A refusal.
  sndRising,
  sndPowerUp,
  sndFanfare,
  sndLogoMusic,
};

// tracksUpTo counts by position, so the order here must match kAllTracks.
enum class Track { mBGM1, mBGM2, mBGM3, mBGM4, mBGM5, mBGM6, mBGM7, mBGM8, mBGM9, mBGM10, mBGM11 };

inline std::string_view nameOf(Effect effect) {
  return kEnumNames<Effect::sndLogoMusic>[indexOf(effect)];
}
inline std::string_view nameOf(Track track) { return kEnumNames<Track::mBGM11>[indexOf(track)]; }

}  // namespace kablumers
