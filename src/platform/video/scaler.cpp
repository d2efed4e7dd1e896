#include "platform/video/scaler.h"

namespace kablumers {
namespace {

constexpr std::uint32_t kWhole = 256;

std::uint32_t mixed(std::uint32_t first, std::uint32_t second, std::uint32_t shareOfSecond) {
  // Red and blue lie far enough apart to be mixed in one multiplication.
  const auto channels = [&](std::uint32_t mask) {
    return ((first & mask) * (kWhole - shareOfSecond) + (second & mask) * shareOfSecond) / kWhole &
           mask;
  };
  return channels(0xff00ff) | channels(0x00ff00);
}

}  // namespace

Scaler::Scaler(Size from, Size to)
    : columns_(tapsFor(from.width, to.width)),
      rows_(tapsFor(from.height, to.height)),
      mixedRow_(from.width),
      result_(to.width) {}

std::vector<Scaler::Tap> Scaler::tapsFor(int from, int to) {
  // Lengths are in units that make a line of the frame 2 * to wide and one of the result 2 * from.
  const int frameLine = 2 * to;
  const int sampled = 2 * std::min(from, to);
  std::vector<Tap> taps;
  for (int line = 0; line < to; ++line) {
    const int start = (2 * line + 1) * from - sampled / 2;
    const int first = start / frameLine;
    const int overhang = std::max(start + sampled - (first + 1) * frameLine, 0);
    taps.push_back({first, overhang > 0 ? first + 1 : first, overhang * kWhole / sampled});
  }
  return taps;
}

Box Scaler::reachOf(const Box& inFrame) const {
  const auto firstAt = [](const std::vector<Tap>& taps, int line, int Tap::*member) {
    return static_cast<int>(std::ranges::lower_bound(taps, line, {}, member) - taps.begin());
  };
  const Point from{firstAt(columns_, inFrame.left, &Tap::second),
                   firstAt(rows_, inFrame.top, &Tap::second)};
  return Box::at(from, {firstAt(columns_, inFrame.right(), &Tap::first) - from.x,
                        firstAt(rows_, inFrame.bottom(), &Tap::first) - from.y});
}

std::span<const std::uint32_t> Scaler::row(const Bitmap& frame, int y, int left, int right) {
  const auto [upper, lower, shareOfLower] = rows_[y];
  const std::uint32_t* source = frame.row(upper);
  if (shareOfLower > 0) {
    const std::uint32_t* below = frame.row(lower);
    const int last = columns_[right - 1].second;
    for (int x = columns_[left].first; x <= last; ++x) {
      mixedRow_[x] = mixed(source[x], below[x], shareOfLower);
    }
    source = mixedRow_.data();
  }
  if (result_.size() == mixedRow_.size()) return {source + left, source + right};
  for (int x = left; x < right; ++x) {
    const auto [first, second, share] = columns_[x];
    result_[x] = share == 0 ? source[first] : mixed(source[first], source[second], share);
  }
  return std::span(result_).subspan(left, right - left);
}

}  // namespace kablumers
