#pragma once

#include <array>
#include <optional>

#include "engine/sound_state.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/volume_ramp.h"
#include "platform/sdl_subsystem.h"

namespace kablumers {

/// Makes a world's voices heard. Without a sound device it warns once and does nothing.
class Mixer {
 public:
  explicit Mixer(const Content& content);
  ~Mixer();

  /// Starts, adjusts and ends sounds to match the state; call it after every step.
  void follow(const SoundState& state);

 private:
  /// The first channels are kept for tracks, so that no burst of effects can crowd out the music.
  static constexpr int kTrackChannels = 4;
  static constexpr int kChannels = 32;

  struct Channel {
    std::optional<std::uint64_t> voice;
    VolumeRamp volume;
  };

  void update(int number, const std::vector<Voice>& voices);
  void start(const Voice& voice, Mix_Chunk& chunk);

  SdlSubsystem audio_;
  std::array<Channel, kChannels> channels_;
  std::optional<SoundBank> bank_;  ///< There while the device is open.
  std::uint64_t newestVoice_ = 0;
};

}  // namespace kablumers
