/*
 * Streams tracks in a few slots. The game's thread starts and ends them, the device's thread reads
 * and mixes them, and a mutex guards the streams that both touch.
 */
#include "platform/audio/track_player.h"

#include <algorithm>

#include "platform/audio/sample_sum.h"

namespace kablumers {

void TrackPlayer::follow(const std::vector<Voice>& voices) {
  for (Slot& slot : slots_) {
    if (!slot.voice || !slot.follow(voices, slot.ended)) continue;
    // Declared outside the locked block, so that the stream is destroyed, and its file closed,
    // without making the device's thread wait.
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
  // The slot is made ready before it gets its stream, since mixInto() ignores a slot without one.
  free->voice = voice.id;
  free->volume.jumpTo(voice.volume);
  free->ended = false;
  const std::scoped_lock lock(streams_);
  free->stream = std::move(stream);
}

void TrackPlayer::mixInto(std::span<std::int16_t> heard) {
  const std::scoped_lock lock(streams_);
  for (Slot& slot : slots_) {
    if (!slot.stream) continue;
    slot.samples.resize(heard.size());
    // The last samples are still mixed; the slot stays until follow() sees the flag.
    if (!slot.stream->read(slot.samples)) slot.ended = true;
    slot.volume.apply(slot.samples);
    addInto(heard, slot.samples);
  }
}

}  // namespace kablumers
