#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <set>
#include <span>

#include "engine/sound_state.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/track_player.h"
#include "platform/audio/voice_slot.h"
#include "platform/sdl_subsystem.h"

namespace kablumers {

/// Makes a world's voices heard on the sound device: effects from memory, tracks from their files.
/// Without a sound device it warns once and does nothing.
class Mixer {
 public:
  explicit Mixer(const Content& content);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Starts, adjusts and ends sounds to match the state; call it after every step.
  void follow(const SoundState& state);

 private:
  static constexpr int kChannels = 28;

  /// Where an effect plays. Its clip is set and cleared with the device locked.
  struct Channel : VoiceSlot {
    std::shared_ptr<const Clip> clip;
    std::size_t at = 0;  ///< The next sample to be heard.
    bool looping = false;
    std::atomic<bool> ended = false;
  };

  void update(Channel& channel, const std::vector<Voice>& voices);
  void start(const Voice& voice, std::shared_ptr<const Clip> clip);
  void startTrack(const Voice& voice, const std::string& file);
  static void mixInto(void* mixer, std::uint8_t* stream, int bytes);
  /// On the device's thread.
  void mixInto(std::span<std::int16_t> heard);
  void play(Channel& channel, std::span<std::int16_t> samples);

  const Content& content_;
  SdlSubsystem audio_;
  std::uint32_t device_ = 0;  ///< Zero without a device.
  std::array<Channel, kChannels> channels_;
  std::vector<std::int16_t> samples_;  ///< The device thread's own.
  std::optional<SoundBank> bank_;      ///< There while the device is open, as is the player.
  std::optional<TrackPlayer> tracks_;
  std::set<std::string, std::less<>> unplayable_;  ///< Tracks reported already.
  std::uint64_t newestVoice_ = 0;
};

}  // namespace kablumers
