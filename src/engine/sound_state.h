#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound_catalog.h"

namespace kablumers {

/// One playing of a sound.
struct Voice {
  std::uint64_t id = 0;  ///< Each playing has a higher one than all before it.
  std::string sound;
  bool looping = false;
  double volume = 1;
  double millisecondsLeft = 0;  ///< Of a sound that plays once.
  double fadeTarget = 1;
  double fadeMillisecondsLeft = 0;
};

/// What is playing, by the game's own clock. The mixer only follows this, so the game behaves the
/// same with any sound device or none.
class SoundState {
 public:
  explicit SoundState(const SoundCatalog& catalog) : catalog_(catalog) {}

  /// Plays a sound once, at full volume, beside any earlier playings of it.
  void play(std::string_view sound);
  /// Starts a sound from its beginning, at full volume, and repeats it until it is stopped.
  void loop(std::string_view sound);
  void stop(std::string_view sound);
  /// Moves the volume (1 is full) evenly; the sound plays on even when that ends at 0.
  void fade(std::string_view sound, double volume, double milliseconds);
  void setVolume(std::string_view sound, double volume) { fade(sound, volume, 0); }
  bool isPlaying(std::string_view sound) const;

  const std::vector<Voice>& voices() const { return voices_; }
  void advance(double milliseconds);

 private:
  Voice& start(std::string_view sound);

  const SoundCatalog& catalog_;
  std::vector<Voice> voices_;
  std::uint64_t lastId_ = 0;
};

}  // namespace kablumers
