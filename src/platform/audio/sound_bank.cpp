#include "platform/audio/sound_bank.h"

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <span>
#include <stdexcept>

#include "platform/sdl_handle.h"

namespace kablumers {
namespace {

/// SDL_mixer's own loader would hold the device's lock all the while, which stops every other sound
/// and, at its next call of the mixer, the game.
std::vector<std::int16_t> decodeTrack(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot read " + path);
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, &ov_clear);
  const vorbis_info& form = *ov_info(&file, -1);
  const auto length = ov_pcm_total(&file, -1);
  if (form.rate != kSampleRate || form.channels != kSpeakers || length <= 0) {
    throw std::runtime_error("cannot play " + path);
  }

  std::vector<std::int16_t> samples(length * kSpeakers);
  for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
    const long count = ov_read(
        &file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
        std::endian::native == std::endian::big, sizeof(std::int16_t), /*sgned=*/1, nullptr);
    if (count <= 0) throw std::runtime_error(path + " is damaged");
    rest = rest.subspan(count);
  }
  return samples;
}

}  // namespace

void SoundBank::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Mix_Chunk* SoundBank::chunk(const std::string& name) {
  const auto [entry, isNew] = sounds_.try_emplace(name);
  Sound& sound = entry->second;
  sound.lastUse = Clock::now();
  try {
    if (isNew) load(name, sound);
    collect(sound);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "kablumers: {}\n", error.what());
  }
  return sound.chunk.get();
}

void SoundBank::load(const std::string& name, Sound& sound) const {
  const SoundFile* baked = findNamed(content_.sounds, name);
  if (!baked) throw std::runtime_error("no sound is named " + name);
  const std::string path = content_.assetsFolder + "/" + baked->file;
  if (path.ends_with(".ogg")) {
    sound.decoding = std::async(std::launch::async, decodeTrack, path);
    return;
  }
  sound.chunk.reset(Mix_LoadWAV(path.c_str()));
  if (!sound.chunk) failTo("read " + path);
}

void SoundBank::collect(Sound& sound) {
  if (!sound.decoding.valid()) return;
  if (sound.decoding.wait_for(Clock::duration::zero()) != std::future_status::ready) return;
  sound.samples = sound.decoding.get();
  sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                      std::span(sound.samples).size_bytes()));
}

void SoundBank::dropUnused() {
  constexpr std::chrono::seconds kKept{10};
  const auto now = Clock::now();
  // A sound that failed stays, so that it is reported only once.
  std::erase_if(sounds_, [&](const auto& entry) {
    const Sound& sound = entry.second;
    return (sound.chunk || sound.decoding.valid()) && now - sound.lastUse > kKept;
  });
}

}  // namespace kablumers
