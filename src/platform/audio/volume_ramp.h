#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>

#include "platform/audio/sound_bank.h"

namespace kablumers {

/// A volume that glides to each new value instead of jumping, which would click. The game's thread
/// sets it and the sound device's thread applies it.
class VolumeRamp {
 public:
  void jumpTo(double volume) { now_ = target_ = static_cast<float>(volume); }
  void glideTo(double volume) { target_ = static_cast<float>(volume); }
  bool silent() const { return now_ == 0; }

  void apply(std::span<std::int16_t> samples) {
    constexpr float kSecondsForFullRange = 0.02F;
    constexpr float kStride = 1 / (kSecondsForFullRange * kSampleRate * kSpeakers);
    const float target = target_;
    float volume = now_;
    if (volume == 1 && target == 1) return;
    for (std::int16_t& sample : samples) {
      volume = std::clamp(target, volume - kStride, volume + kStride);
      sample = static_cast<std::int16_t>(static_cast<float>(sample) * volume);
    }
    now_ = volume;
  }

 private:
  std::atomic<float> now_ = 1;
  std::atomic<float> target_ = 1;
};

}  // namespace kablumers
