#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/video/bitmap.h"

namespace kablumers {

/// Scales frames by any factor and keeps their pixels crisp and even: enlarged, only the one line
/// in which two pixels meet is mixed. Unlike SDL's filters it can redo a part without a seam.
class Scaler {
 public:
  Scaler(Size from, Size to);

  /// The part of the result that a part of the frame has a share in.
  Box reachOf(const Box& inFrame) const;
  /// The pixels of the result's row `y` from `left` up to `right`; they last until the next call.
  std::span<const std::uint32_t> row(const Bitmap& frame, int y, int left, int right);

 private:
  /// The two neighbouring lines of the frame that make one line of the result.
  struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t shareOfSecond = 0;  ///< In 256ths.
  };
  static std::vector<Tap> tapsFor(int from, int to);

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<std::uint32_t> mixedRow_;
  std::vector<std::uint32_t> result_;
};

}  // namespace kablumers
