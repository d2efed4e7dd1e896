/*
 * Keeps effects in memory by name. clip() reads and converts a WAV file on the first request,
 * later requests share the result, and dropUnused() forgets clips that nobody has asked for
 * lately.
 */
#include "platform/audio/sound_bank.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "platform/sdl_handle.h"

namespace kablumers {
namespace {

/// A WAV file's samples in the device's form, whatever form they were baked in.
Clip readWav(const std::string& path) {
  SDL_AudioSpec baked;
  std::uint8_t* bytes = nullptr;
  std::uint32_t length = 0;
  if (!SDL_LoadWAV(path.c_str(), &baked, &bytes, &length)) failTo("read " + path);
  // Frees SDL's buffer on every way out, exceptions included.
  const std::unique_ptr<std::uint8_t, decltype(&SDL_FreeWAV)> owner(bytes, &SDL_FreeWAV);
  SDL_AudioCVT change;
  if (SDL_BuildAudioCVT(&change, baked.format, baked.channels, baked.freq, AUDIO_S16SYS, kSpeakers,
                        kSampleRate) < 0) {
    failTo("play " + path);
  }
  // SDL converts in place, and len_mult says how much larger than the file's data the buffer may
  // have to be.
  std::vector<std::uint8_t> changed(static_cast<std::size_t>(length) * change.len_mult);
  std::copy_n(bytes, length, changed.data());
  change.buf = changed.data();
  change.len = static_cast<int>(length);
  if (change.needed && SDL_ConvertAudio(&change) != 0) failTo("play " + path);
  // SDL sets len_cvt only by converting; a file already in the device's form keeps its own length.
  const auto size = static_cast<std::size_t>(change.needed ? change.len_cvt : change.len);
  // Rounds down to whole pairs of samples, so that the speakers stay in step: 4006 bytes hold 2003
  // samples, of which 2002 are kept.
  Clip clip(size / sizeof(std::int16_t) / kSpeakers * kSpeakers);
  std::copy_n(changed.data(), std::span(clip).size_bytes(),
              reinterpret_cast<std::uint8_t*>(clip.data()));
  return clip;
}

}  // namespace

std::shared_ptr<const Clip> SoundBank::clip(const std::string& name) {
  // The entry is made before loading. If that throws, it stays with a null clip, and later
  // requests get null without reading the file again.
  const auto [entry, isNew] = sounds_.try_emplace(name);
  Sound& sound = entry->second;
  sound.lastUse = Clock::now();
  try {
    if (isNew) sound.clip = load(name);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "kablumers: {}\n", error.what());
  }
  return sound.clip;
}

std::shared_ptr<const Clip> SoundBank::load(const std::string& name) const {
  const SoundFile* baked = findNamed(content_.sounds, name);
  if (!baked) throw std::runtime_error("no sound is named " + name);
  return std::make_shared<const Clip>(readWav(content_.assetsFolder + "/" + baked->file));
}

void SoundBank::dropUnused() {
  constexpr std::chrono::seconds kKept{10};
  const auto now = Clock::now();
  // A sound that failed stays, so that it is reported only once.
  std::erase_if(sounds_, [&](const auto& entry) {
    const Sound& sound = entry.second;
    // This gives up only the bank's share of a clip; a channel still playing it holds another.
    return sound.clip && now - sound.lastUse > kKept;
  });
}

}  // namespace kablumers
