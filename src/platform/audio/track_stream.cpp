/*
 * Opens an Ogg Vorbis file, accepts only the device's form, and decodes it piece by piece as
 * samples are asked for.
 */
#include "platform/audio/track_stream.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/audio/sound_bank.h"

namespace kablumers {

TrackStream::TrackStream(const std::string& path, bool looping) : looping_(looping) {
  if (ov_fopen(path.c_str(), &file_) != 0) throw std::runtime_error("cannot read " + path);
  const vorbis_info& form = *ov_info(&file_, -1);
  // An empty track is refused too: looping it, read() would seek to the start for ever.
  if (form.rate != kSampleRate || form.channels != kSpeakers || ov_pcm_total(&file_, -1) <= 0) {
    // The destructor does not run when a constructor throws.
    ov_clear(&file_);
    throw std::runtime_error("cannot play " + path);
  }
}

bool TrackStream::read(std::span<std::int16_t> samples) {
  auto rest = std::as_writable_bytes(samples);
  bool more = true;
  while (!rest.empty() && more) {
    // Returns a count of bytes, often fewer than asked for, hence the loop.
    const long count = ov_read(
        &file_, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
        std::endian::native == std::endian::big, sizeof(std::int16_t), /*sgned=*/1, nullptr);
    if (count > 0) {
      rest = rest.subspan(count);
    } else if (count != OV_HOLE) {
      more = count == 0 && looping_ && ov_pcm_seek(&file_, 0) == 0;
    }
  }
  std::ranges::fill(rest, std::byte{0});
  return more;
}

}  // namespace kablumers
