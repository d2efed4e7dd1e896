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

    int lines() const { return second - first + 1; }
  };
  /// How each line of a result that is made smaller shares itself out over its tap's lines, in
  /// 256ths, a row of `stride` for each line, in one block since they are read for every pixel.
  struct Shares {
    int stride = 0;
    std::vector<std::uint16_t> all;

    bool empty() const { return all.empty(); }
    const std::uint16_t* of(int line) const { return all.data() + line * stride; }
  };

  static std::vector<Tap> tapsFor(int from, int to);
  static Shares sharesFor(int from, int to);
  /// The mean of the rows that make row `y` of the result, from column `first` to `end`: in the
  /// frame, or in mixedRow_. It lasts until the next call.
  const std::uint32_t* meanOfRows(const Bitmap& frame, int y, int first, int end);
  std::uint32_t meanOfColumns(const std::uint32_t* source, int x) const;

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  Shares columnShares_;  ///< Empty unless the columns are made fewer.
  Shares rowShares_;     ///< Empty unless the rows are.
  std::vector<std::pair<const std::uint32_t*, std::uint16_t>> distinctRows_;
  std::vector<std::uint16_t> channelSums_;
  std::vector<std::uint32_t> mixedRow_;
  std::vector<std::uint32_t> result_;
};

}  // namespace kablumers
