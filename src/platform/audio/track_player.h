#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/track_stream.h"
#include "platform/audio/voice_slot.h"

namespace kablumers {

/// Plays tracks from their files on the sound device's thread, several at once: where the game
/// fades one track into another, both sound together.
class TrackPlayer {
 public:
  TrackPlayer() = default;
  TrackPlayer(const TrackPlayer&) = delete;
  TrackPlayer& operator=(const TrackPlayer&) = delete;

  /// Ends the tracks whose voices are over, and adjusts the others.
  void follow(const std::vector<Voice>& voices);
  bool plays(std::uint64_t voice) const;
  /// Starts a track from its file; nothing while as many tracks play as there are slots. Throws
  /// std::runtime_error if the file cannot be played.
  void start(const Voice& voice, const std::string& path);
  /// Adds the tracks to what is heard; on the device's thread.
  void mixInto(std::span<std::int16_t> heard);

 private:
  static constexpr int kSlots = 4;

  struct Slot : VoiceSlot {
    std::unique_ptr<TrackStream> stream;  ///< Set and cleared under the lock.
    std::atomic<bool> ended = false;
    std::vector<std::int16_t> samples;  ///< The device thread's own.
  };

  std::array<Slot, kSlots> slots_;
  std::mutex streams_;
};

}  // namespace kablumers
