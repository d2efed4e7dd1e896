#pragma once

#include <algorithm>
#include <cmath>

namespace kablumers {

/// A position or an offset in whole pixels; y grows downward.
struct Point {
  int x = 0;
  int y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

inline constexpr Point kLeft{-1, 0};
inline constexpr Point kRight{1, 0};
inline constexpr Point kUp{0, -1};
inline constexpr Point kDown{0, 1};

struct Size {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Size&) const = default;
};

/// The pixels from (left, top) up to, but not including, (right, bottom).
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  static constexpr Box at(Point corner, Size size) {
    return {corner.x, corner.y, size.width, size.height};
  }

  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  constexpr Point corner() const { return {left, top}; }
  constexpr Size size() const { return {width, height}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr Box operator+(Point offset) const {
    return {left + offset.x, top + offset.y, width, height};
  }
  constexpr Box grown(int margin) const {
    return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
  }
  constexpr bool contains(Point point) const {
    return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
  }
  constexpr bool overlaps(const Box& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom() && !empty() && !other.empty();
  }
  /// The smallest box that holds both.
  constexpr Box joined(const Box& other) const {
    if (empty() || other.empty()) return empty() ? other : *this;
    const Point from{std::min(left, other.left), std::min(top, other.top)};
    return at(from, {std::max(right(), other.right()) - from.x,
                     std::max(bottom(), other.bottom()) - from.y});
  }
  /// The part that lies inside `other`.
  constexpr Box clippedTo(const Box& other) const {
    if (!overlaps(other)) return {};
    const Point from{std::max(left, other.left), std::max(top, other.top)};
    return at(from, {std::min(right(), other.right()) - from.x,
                     std::min(bottom(), other.bottom()) - from.y});
  }
  /// Where it lies once a sheet of that height, on which it is drawn, has been turned a quarter
  /// clockwise.
  constexpr Box turnedIn(int sheetHeight) const {
    return {sheetHeight - bottom(), left, height, width};
  }
  constexpr bool operator==(const Box&) const = default;
};

/// Division that rounds toward minus infinity; `divisor` is positive.
constexpr int floorDiv(int value, int divisor) {
  return (value >= 0 ? value : value - divisor + 1) / divisor;
}

/// How often a loop runs whose count is a real: the nearest whole number, a half going to even.
inline int repeatCount(double count) { return static_cast<int>(std::lrint(count)); }

/// The pixel in which a fractional position lies.
inline Point pixelAt(double x, double y) {
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

}  // namespace kablumers
