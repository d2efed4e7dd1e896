#pragma once

#include <cstdint>

namespace kablumers {

/// Seeded random numbers that are the same with every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A real from 0 up to, but not including, `limit`.
  double real(double limit) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }

  /// A whole number from `low` to `high`, both included.
  int whole(int low, int high) { return low + static_cast<int>(real(high - low + 1)); }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace kablumers
