#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sound_state.h"
#include "platform/audio/volume_ramp.h"

namespace kablumers {

/// Where one voice is heard: a channel of the mixer, or a track's stream.
struct VoiceSlot {
  std::optional<std::uint64_t> voice;
  VolumeRamp volume;

  /// Glides to the voice's volume, or to silence once the voice is gone. True when the sound has
  /// to end: it is `over` by itself, or its voice is gone and it has fallen silent.
  bool follow(const std::vector<Voice>& voices, bool over) {
    const auto found = std::ranges::find(voices, *voice, &Voice::id);
    const bool gone = found == voices.end();
    volume.glideTo(gone ? 0 : found->volume);
    return over || (gone && volume.silent());
  }
};

}  // namespace kablumers
