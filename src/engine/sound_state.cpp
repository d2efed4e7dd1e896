/*
 * Keeps a list of voices that moves on only when advance() is given elapsed time. Fades reach just
 * the voices already in the list, so a sound must be started before it is faded.
 */
#include "engine/sound_state.h"

#include <algorithm>

namespace kablumers {
namespace {

void advanceFade(Voice& voice, double milliseconds) {
  // Also taken when no fade is left, which keeps the division below from meeting zero.
  if (milliseconds >= voice.fadeMillisecondsLeft) {
    voice.volume = voice.fadeTarget;
    voice.fadeMillisecondsLeft = 0;
    return;
  }
  // From 1 to 0 in 100 ms, a 25 ms step gives 0.75 with 75 left, and the next gives 0.5.
  voice.volume += (voice.fadeTarget - voice.volume) * milliseconds / voice.fadeMillisecondsLeft;
  voice.fadeMillisecondsLeft -= milliseconds;
}

}  // namespace

Voice& SoundState::start(std::string_view sound) {
  return voices_.emplace_back(Voice{.id = ++lastId_, .sound = std::string(sound)});
}

void SoundState::play(std::string_view sound) {
  const SoundFile* file = findNamed(catalog_, sound);
  // An unknown sound gets no time, so the next advance() drops it.
  start(sound).millisecondsLeft = file ? file->milliseconds : 0;
}

void SoundState::loop(std::string_view sound) {
  stop(sound);
  start(sound).looping = true;
}

void SoundState::stop(std::string_view sound) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == sound; });
}

void SoundState::fade(std::string_view sound, double volume, double milliseconds) {
  for (Voice& voice : voices_) {
    if (voice.sound != sound) continue;
    voice.fadeTarget = volume;
    voice.fadeMillisecondsLeft = milliseconds;
    advanceFade(voice, 0);
  }
}

bool SoundState::isPlaying(std::string_view sound) const {
  return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void SoundState::advance(double milliseconds) {
  for (Voice& voice : voices_) {
    advanceFade(voice, milliseconds);
    if (!voice.looping) voice.millisecondsLeft -= milliseconds;
  }
  std::erase_if(voices_,
                [](const Voice& voice) { return !voice.looping && voice.millisecondsLeft <= 0; });
}

}  // namespace kablumers
