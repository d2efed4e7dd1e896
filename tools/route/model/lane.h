#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace kablumers::route {

/// Folds a value into a running hash.
constexpr std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  return hash ^ (hash >> 29);
}

/// One row of a room as bits, one for every 4 px, so that a whole row is moved and tested at once.
class Lane {
 public:
  static constexpr int kBits = 384;

  /// The bits from `first` up to, but not including, `end`, as far as they lie in the lane.
  static Lane span(int first, int end) {
    const auto below = [](int bit) -> Word {
      return bit <= 0 ? 0 : bit >= kWordBits ? ~Word{0} : (Word{1} << bit) - 1;
    };
    return of([&](int i) { return below(end - i * kWordBits) & ~below(first - i * kWordBits); });
  }

  bool operator[](int bit) const {
    return bit >= 0 && bit < kBits && (words_[bit / kWordBits] >> (bit % kWordBits) & 1) != 0;
  }
  void set(int bit) { words_[bit / kWordBits] |= Word{1} << (bit % kWordBits); }

  Lane operator|(const Lane& other) const {
    return of([&](int i) { return words_[i] | other.words_[i]; });
  }
  Lane operator&(const Lane& other) const {
    return of([&](int i) { return words_[i] & other.words_[i]; });
  }
  Lane without(const Lane& other) const {
    return of([&](int i) { return words_[i] & ~other.words_[i]; });
  }
  Lane& operator|=(const Lane& other) { return *this = *this | other; }
  bool operator==(const Lane&) const = default;

  /// Every bit and the one to its left.
  Lane spreadLeft() const {
    return of([&](int i) {
      return words_[i] | words_[i] >> 1 | (i + 1 < kWords ? words_[i + 1] << (kWordBits - 1) : 0);
    });
  }
  /// Every bit and both its neighbours.
  Lane spread() const {
    return spreadLeft() | of([&](int i) {
             return words_[i] << 1 | (i > 0 ? words_[i - 1] >> (kWordBits - 1) : 0);
           });
  }

  bool any() const {
    Word all = 0;
    for (const Word word : words_) all |= word;
    return all != 0;
  }
  int count() const {
    int bits = 0;
    for (const Word word : words_) bits += word ? std::popcount(word) : 0;
    return bits;
  }
  std::uint64_t hash(std::uint64_t seed) const {
    for (const Word word : words_) seed = mix(seed, word);
    return seed;
  }

  template <class Visit>
  void forEach(Visit visit) const {
    for (int i = 0; i < kWords; ++i) {
      for (Word rest = words_[i]; rest; rest &= rest - 1) {
        visit(i * kWordBits + std::countr_zero(rest));
      }
    }
  }

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;
  static constexpr int kWords = kBits / kWordBits;

  template <class WordAt>
  static Lane of(WordAt wordAt) {
    Lane lane;
#pragma GCC unroll 8
    for (int i = 0; i < kWords; ++i) lane.words_[i] = wordAt(i);
    return lane;
  }

  std::array<Word, kWords> words_{};
};

}  // namespace kablumers::route
