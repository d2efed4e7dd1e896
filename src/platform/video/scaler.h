#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/video/bitmap.h"

namespace kablumers {

/// Scales frames by any factor and keeps their pixels crisp and even: enlarged, only the one line
/// in which two pixels meet is mixed; made smaller, each pixel of the result is the mean of all
/// that it covers, so that no line of the frame is lost. Unlike SDL's filters it can redo a part
/// without a seam.
class Scaler {
 public:
  Scaler(Size from, Size to);

  /// The part of the result that a part of the frame has a share in.
  Box reachOf(const Box& inFrame) const;
  /// The pixels of the result's row `y` from `left` up to `right`; they last until the next call.
  std::span<const std::uint32_t> row(const Bitmap& frame, int y, int left, int right);

 private:
  /// The lines of the frame that make one line of the result, from `first` to `second`.
  struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t shareOfSecond = 0;  ///< In 256ths, of an enlarging tap.
  };
  /// How a line of the result that is made smaller shares itself out, in 256ths, from `first` on.
  using Shares = std::vector<std::vector<std::uint16_t>>;

  static std::vector<Tap> tapsFor(int from, int to);
  static Shares sharesFor(int from, int to);
  void meanOfRows(const Bitmap& frame, int y, int first, int end);
  std::uint32_t meanOfColumns(const std::uint32_t* source, int x) const;

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  Shares columnShares_;  ///< Empty unless the columns are made fewer.
  Shares rowShares_;     ///< Empty unless the rows are.
  std::vector<std::uint16_t> channelSums_;
  std::vector<std::uint32_t> mixedRow_;
  std::vector<std::uint32_t> result_;
};

}  // namespace kablumers
