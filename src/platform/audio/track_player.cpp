#include "platform/audio/track_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

namespace kablumers {

TrackPlayer::TrackPlayer() { Mix_HookMusic(&TrackPlayer::mixInto, this); }

// The mixer holds the device while it unhooks, so no mixing is under way once it returns.
TrackPlayer::~TrackPlayer() { Mix_HookMusic(nullptr, nullptr); }

void TrackPlayer::follow(const std::vector<Voice>& voices) {
  for (Slot& slot : slots_) {
    if (!slot.voice || !slot.follow(voices, slot.ended)) continue;
    std::unique_ptr<TrackStream> ended;
    {
      const std::scoped_lock lock(streams_);
      ended = std::move(slot.stream);
    }
    slot.voice.reset();
  }
}

bool TrackPlayer::plays(std::uint64_t voice) const {
  return std::ranges::count(slots_, voice, &Slot::voice) > 0;
}

void TrackPlayer::start(const Voice& voice, const std::string& path) {
  const auto free = std::ranges::find(slots_, std::optional<std::uint64_t>(), &Slot::voice);
  if (free == slots_.end()) return;
  // Opened before the lock is taken, since that reads the file.
  auto stream = std::make_unique<TrackStream>(path, voice.looping);
  free->voice = voice.id;
  free->volume.jumpTo(voice.volume);
  free->ended = false;
  const std::scoped_lock lock(streams_);
  free->stream = std::move(stream);
}

void TrackPlayer::mixInto(void* player, std::uint8_t* stream, int bytes) {
  static_cast<TrackPlayer*>(player)->mixInto(
      {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

void TrackPlayer::mixInto(std::span<std::int16_t> heard) {
  constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
  const std::scoped_lock lock(streams_);
  for (Slot& slot : slots_) {
    if (!slot.stream) continue;
    slot.samples.resize(heard.size());
    if (!slot.stream->read(slot.samples)) slot.ended = true;
    slot.volume.apply(slot.samples);
    // The mixer hands over silence, and adds its effects after.
    for (std::size_t at = 0; at < heard.size(); ++at) {
      heard[at] =
          static_cast<std::int16_t>(std::clamp(heard[at] + slot.samples[at], kLowest, kHighest));
    }
  }
}

}  // namespace kablumers
