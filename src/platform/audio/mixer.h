#pragma once

#include <array>
#include <optional>
#include <set>

#include "engine/sound_state.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/track_player.h"
#include "platform/audio/voice_slot.h"
#include "platform/sdl_subsystem.h"

namespace kablumers {

/// Makes a world's voices heard: effects from memory through the mixer's channels, tracks from
/// their files. Without a sound device it warns once and does nothing.
class Mixer {
 public:
  explicit Mixer(const Content& content);
  ~Mixer();

  /// Starts, adjusts and ends sounds to match the state; call it after every step.
  void follow(const SoundState& state);

 private:
  static constexpr int kChannels = 28;

  void update(int number, const std::vector<Voice>& voices);
  void start(const Voice& voice, Mix_Chunk& chunk);
  void startTrack(const Voice& voice, const std::string& file);

  const Content& content_;
  SdlSubsystem audio_;
  std::array<VoiceSlot, kChannels> channels_;
  std::optional<SoundBank> bank_;  ///< There while the device is open, as is the player.
  std::optional<TrackPlayer> tracks_;
  std::set<std::string, std::less<>> unplayable_;  ///< Tracks reported already.
  std::uint64_t newestVoice_ = 0;
};

}  // namespace kablumers
