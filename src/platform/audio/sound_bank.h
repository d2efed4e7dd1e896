#pragma once

#include <chrono>
#include <memory>

#include "engine/content.h"

struct Mix_Chunk;

namespace kablumers {

/// The form in which the sounds are baked and the device is opened: 16-bit samples.
inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

/// The effects in memory: each is read when it is first needed, and dropped when long unused.
/// It needs an open sound device.
class SoundBank {
 public:
  explicit SoundBank(const Content& content) : content_(content) {}

  /// Null for a sound that cannot be read, which is reported on stderr. Asking counts as use.
  Mix_Chunk* chunk(const std::string& name);
  void dropUnused();

 private:
  using Clock = std::chrono::steady_clock;
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Sound {
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    Clock::time_point lastUse;
  };

  void load(const std::string& name, Sound& sound) const;

  const Content& content_;
  NameMap<Sound> sounds_;
};

}  // namespace kablumers
