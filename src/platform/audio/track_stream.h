#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>
#include <string>

namespace kablumers {

/// A track read from its Ogg file as it plays, a few thousand samples at a time, so that it never
/// lies in memory whole. Throws std::runtime_error for a file that cannot be played.
class TrackStream {
 public:
  TrackStream(const std::string& path, bool looping);
  TrackStream(const TrackStream&) = delete;
  TrackStream& operator=(const TrackStream&) = delete;
  ~TrackStream() { ov_clear(&file_); }

  /// Fills the samples, from the start again at the end of a looping track, with silence after the
  /// end of one that is not. False once that end has been reached, or the file proves damaged.
  bool read(std::span<std::int16_t> samples);

 private:
  OggVorbis_File file_;
  bool looping_;
};

}  // namespace kablumers
