#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content.h"

namespace kablumers {

/// The form in which the sounds are heard and the device is opened: 16-bit samples.
inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

/// An effect in memory, in the device's form: its samples, speaker by speaker.
using Clip = std::vector<std::int16_t>;

/// The effects in memory: each is read when it is first needed, and dropped when long unused. A
/// clip that is playing lives on with its player.
class SoundBank {
 public:
  explicit SoundBank(const Content& content) : content_(content) {}

  /// Null for a sound that cannot be read, which is reported on stderr. Asking counts as use.
  std::shared_ptr<const Clip> clip(const std::string& name);
  void dropUnused();

 private:
  using Clock = std::chrono::steady_clock;
  struct Sound {
    std::shared_ptr<const Clip> clip;
    Clock::time_point lastUse;
  };

  std::shared_ptr<const Clip> load(const std::string& name) const;

  const Content& content_;
  NameMap<Sound> sounds_;
};

}  // namespace kablumers
