#include "platform/audio/sound_bank.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/sdl_handle.h"

namespace kablumers {

void SoundBank::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Mix_Chunk* SoundBank::chunk(const std::string& name) {
  const auto [entry, isNew] = sounds_.try_emplace(name);
  Sound& sound = entry->second;
  sound.lastUse = Clock::now();
  try {
    if (isNew) load(name, sound);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "kablumers: {}\n", error.what());
  }
  return sound.chunk.get();
}

void SoundBank::load(const std::string& name, Sound& sound) const {
  const SoundFile* baked = findNamed(content_.sounds, name);
  if (!baked) throw std::runtime_error("no sound is named " + name);
  const std::string path = content_.assetsFolder + "/" + baked->file;
  sound.chunk.reset(Mix_LoadWAV(path.c_str()));
  if (!sound.chunk) failTo("read " + path);
}

void SoundBank::dropUnused() {
  constexpr std::chrono::seconds kKept{10};
  const auto now = Clock::now();
  // A sound that failed stays, so that it is reported only once.
  std::erase_if(sounds_, [&](const auto& entry) {
    const Sound& sound = entry.second;
    return sound.chunk && now - sound.lastUse > kKept;
  });
}

}  // namespace kablumers
