#include "platform/video/scaler.h"

#include <algorithm>
#include <cstring>

namespace kablumers {
namespace {

constexpr std::uint32_t kWhole = 256;

// With green moved above the others, all three channels have room to be mixed in one go: each
// has 16 bits, enough for a sum of shares that make a whole.
constexpr std::uint64_t kApart = 0xff'00'00'ff'00'ff;
constexpr int kMove = 32;

std::uint64_t apart(std::uint64_t pixel) { return (pixel | pixel << kMove) & kApart; }

std::uint32_t together(std::uint64_t sum) {
  const std::uint64_t pixel = sum / kWhole & kApart;
  return static_cast<std::uint32_t>(pixel | pixel >> kMove);
}

std::uint32_t mixed(std::uint32_t first, std::uint32_t second, std::uint32_t shareOfSecond) {
  return together(apart(first) * (kWhole - shareOfSecond) + apart(second) * shareOfSecond);
}

/// Byte by byte and in 16 bits, which the compiler turns into vector instructions.
void mixRows(std::span<std::uint32_t> result, const std::uint32_t* first,
             const std::uint32_t* second, std::uint16_t shareOfSecond) {
  const auto* one = reinterpret_cast<const std::uint8_t*>(first);
  const auto* other = reinterpret_cast<const std::uint8_t*>(second);
  const std::uint16_t shareOfFirst = kWhole - shareOfSecond;
  for (std::byte& channel : std::as_writable_bytes(result)) {
    const std::uint16_t sum = *one++ * shareOfFirst + *other++ * shareOfSecond;
    channel = static_cast<std::byte>(sum / kWhole);
  }
}

}  // namespace

Scaler::Scaler(Size from, Size to)
    : columns_(tapsFor(from.width, to.width)),
      rows_(tapsFor(from.height, to.height)),
      columnShares_(sharesFor(from.width, to.width)),
      rowShares_(sharesFor(from.height, to.height)),
      mixedRow_(from.width),
      result_(to.width) {}

std::vector<Scaler::Tap> Scaler::tapsFor(int from, int to) {
  if (from > to) {
    // A line of the result covers `from` units, one of the frame `to`.
    std::vector<Tap> taps;
    for (int line = 0; line < to; ++line) {
      taps.push_back({line * from / to, ((line + 1) * from - 1) / to});
    }
    return taps;
  }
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

Scaler::Shares Scaler::sharesFor(int from, int to) {
  if (from <= to) return {};
  const std::vector<Tap> taps = tapsFor(from, to);
  Shares shares{.stride =
                    std::ranges::max(taps, {}, [](const Tap& tap) { return tap.lines(); }).lines()};
  shares.all.resize(taps.size() * shares.stride);
  for (int line = 0; line < to; ++line) {
    const int start = line * from;
    std::uint16_t* share = shares.all.data() + line * shares.stride;
    int given = 0;
    for (int covered = taps[line].first; covered <= taps[line].second; ++covered) {
      const int overlap =
          std::min(start + from, (covered + 1) * to) - std::max(start, covered * to);
      share[covered - taps[line].first] = static_cast<std::uint16_t>(overlap * kWhole / from);
      given += share[covered - taps[line].first];
    }
    // What rounding lost goes to the largest share, so that the shares make a whole and a plain
    // colour stays exactly itself.
    *std::max_element(share, share + taps[line].lines()) += kWhole - given;
  }
  return shares;
}

const std::uint32_t* Scaler::meanOfRows(const Bitmap& frame, int y, int first, int end) {
  // A magnified picture repeats its rows, and a row the same as the one before only adds its share
  // to that one's: mostly one row is left, or two.
  const std::size_t bytes = static_cast<std::size_t>(end - first) * sizeof(std::uint32_t);
  std::vector<std::pair<const std::uint32_t*, std::uint16_t>>& lines = distinctRows_;
  lines.clear();
  const std::uint16_t* shares = rowShares_.of(y);
  for (int line = 0; line < rows_[y].lines(); ++line) {
    const std::uint32_t* row = frame.row(rows_[y].first + line);
    const std::uint16_t share = shares[line];
    if (!lines.empty() && std::memcmp(lines.back().first + first, row + first, bytes) == 0) {
      lines.back().second += share;
    } else {
      lines.emplace_back(row, share);
    }
  }
  if (lines.size() == 1) return lines.front().first;
  const std::span mixed = std::span(mixedRow_).subspan(first, end - first);
  if (lines.size() == 2) {
    mixRows(mixed, lines[0].first + first, lines[1].first + first, lines[1].second);
    return mixedRow_.data();
  }
  // Byte by byte and in 16 bits, as mixRows does, since a whole of shares times a byte fits.
  channelSums_.assign(bytes, 0);
  for (const auto& [row, share] : lines) {
    const auto* source = reinterpret_cast<const std::uint8_t*>(row + first);
    for (std::size_t at = 0; at < bytes; ++at) channelSums_[at] += source[at] * share;
  }
  auto* result = reinterpret_cast<std::uint8_t*>(mixed.data());
  for (std::size_t at = 0; at < bytes; ++at) result[at] = channelSums_[at] / kWhole;
  return mixedRow_.data();
}

std::uint32_t Scaler::meanOfColumns(const std::uint32_t* source, int x) const {
  const std::uint32_t* covered = source + columns_[x].first;
  const int count = columns_[x].lines();
  if (std::all_of(covered + 1, covered + count, [&](auto pixel) { return pixel == *covered; })) {
    return *covered;
  }
  const std::uint16_t* shares = columnShares_.of(x);
  std::uint64_t sum = 0;
  for (int column = 0; column < count; ++column) sum += apart(covered[column]) * shares[column];
  return together(sum);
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
  if (!rowShares_.empty()) {
    source = meanOfRows(frame, y, columns_[left].first, columns_[right - 1].second + 1);
  } else if (shareOfLower > 0) {
    const int first = columns_[left].first;
    mixRows(std::span(mixedRow_).subspan(first, columns_[right - 1].second + 1 - first),
            source + first, frame.row(lower) + first, shareOfLower);
    source = mixedRow_.data();
  }
  if (result_.size() == mixedRow_.size()) return {source + left, source + right};
  if (columnShares_.stride == 2 || columnShares_.stride == 3) {
    // Less than halved, a pixel of the result covers two or three of the frame's: the one loop
    // that runs for every pixel of the window, unrolled.
    for (int x = left; x < right; ++x) {
      const int first = columns_[x].first;
      const int last = columns_[x].second;
      const std::uint16_t* shares = columnShares_.of(x);
      const std::uint32_t one = source[first];
      const std::uint32_t two = source[first + 1];
      const std::uint32_t three = source[last];
      result_[x] = one == two && two == three
                       ? one
                       : together(apart(one) * shares[0] + apart(two) * shares[1] +
                                  (last > first + 1 ? apart(three) * shares[2] : 0));
    }
    return std::span(result_).subspan(left, right - left);
  }
  if (!columnShares_.empty()) {
    for (int x = left; x < right; ++x) result_[x] = meanOfColumns(source, x);
    return std::span(result_).subspan(left, right - left);
  }
  for (int x = left; x < right; ++x) {
    const auto [first, second, share] = columns_[x];
    result_[x] = source[first] == source[second] ? source[first]
                                                 : mixed(source[first], source[second], share);
  }
  return std::span(result_).subspan(left, right - left);
}

}  // namespace kablumers
