/*
 * Computes the value of a text such as w/2-1 or sin(f*30) while reading it from left to right.
 * Calculator has a method for each level of precedence: sum() calls product(), which calls
 * factor(), which goes back to sum() for brackets and arguments. They share rest_, the text not
 * yet read, and take their part off its front. evaluateWhole() rounds the result, and numberList()
 * uses it to expand ranges.
 */
#include "pictures/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "pictures/source.h"

namespace kablumers::bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kLargestValue = 1e6;

/// A recursive-descent reader that computes as it goes.
class Calculator {
 public:
  Calculator(std::string_view text, const FrameFacts& facts)
      : text_(text), rest_(text), facts_(facts) {}

  double result() {
    const double value = sum();
    // Text left over is an error. The comparison is negated so that NaN, as from 0/0, is rejected
    // too, and the limit keeps the later cast to int in range.
    if (!rest_.empty() || !(std::abs(value) <= kLargestValue)) reject();
    return value;
  }

 private:
  [[noreturn]] void reject() const { fail("'" + std::string(text_) + "' is not a number"); }

  // Blanks are dropped even when the character does not match, so after factor() has tried its
  // signs, a name or number starts right at the front of rest_.
  bool take(char wanted) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double closed(double value) {
    if (!take(')')) reject();
    return value;
  }

  double sum() {
    // Looping rather than recursing groups from the left: 8-3-2 is 3, not 7.
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else if (take('%')) {
        const double divisor = factor();
        // The result takes the sign of the divisor, unlike that of std::fmod: -1 % 4 is 3, so
        // (f-1)%n wraps round to the last frame.
        value -= divisor * std::floor(value / divisor);
      } else {
        return value;
      }
    }
  }

  double factor() {
    // The minus binds tighter than any other operator, so -f%4 means (-f)%4.
    if (take('-')) return -factor();
    if (take('(')) return closed(sum());
    std::size_t letters = 0;
    while (letters < rest_.size() && std::islower(static_cast<unsigned char>(rest_[letters]))) {
      ++letters;
    }
    if (letters == 0) return literal();
    const std::string_view name = rest_.substr(0, letters);
    rest_.remove_prefix(letters);
    return take('(') ? closed(call(name)) : variable(name);
  }

  double literal() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) reject();
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  double variable(std::string_view name) const {
    if (name == "f") return facts_.frame;
    if (name == "n") return facts_.frameCount;
    if (name == "w") return facts_.width;
    if (name == "h") return facts_.height;
    reject();
  }

  double call(std::string_view name) {
    // The argument is read before the name is checked. Names not settled by one argument go on to
    // need a comma and a second.
    const double first = sum();
    if (name == "sin") return std::sin(first * kDegree);
    if (name == "cos") return std::cos(first * kDegree);
    if (name == "abs") return std::abs(first);
    if (name == "floor") return std::floor(first);
    if (name == "sqrt") return std::sqrt(first);
    if (!take(',')) reject();
    const double second = sum();
    if (name == "min") return std::min(first, second);
    if (name == "max") return std::max(first, second);
    if (name == "noise") return noise(static_cast<int>(first), static_cast<int>(second));
    reject();
  }

  std::string_view text_;
  std::string_view rest_;
  const FrameFacts& facts_;
};

}  // namespace

double evaluate(std::string_view text, const FrameFacts& facts) {
  return Calculator(text, facts).result();
}

int evaluateWhole(std::string_view text, const FrameFacts& facts) {
  // A hair over one half, so that the last bit of a sine never decides a pixel.
  constexpr double kRounding = 0.500001;
  // Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
  return static_cast<int>(std::floor(evaluate(text, facts) + kRounding));
}

std::vector<int> numberList(const std::vector<std::string>& items) {
  std::vector<int> numbers;
  for (const std::string& item : items) {
    // The star here means repetition, not a product: "2*3" is 2 three times, and "2..0*2" is 2, 2,
    // 1, 1, 0, 0.
    const std::vector<std::string> held = split(item, '*');
    if (held.empty() || held.size() > 2) fail("'" + item + "' is not a number or a range");
    const int hold = held.size() == 2 ? evaluateWhole(held[1]) : 1;
    const std::size_t dots = held[0].find("..");
    const int first = evaluateWhole(held[0].substr(0, dots));
    const int last = dots == std::string::npos ? first : evaluateWhole(held[0].substr(dots + 2));
    const int step = last < first ? -1 : 1;
    for (int number = first; number != last + step; number += step) {
      // A negative hold is raised to 0, as it would otherwise turn into a huge unsigned count.
      numbers.insert(numbers.end(), std::max(hold, 0), number);
    }
  }
  return numbers;
}

// The same seed and index give the same value on every run. The added 1 keeps the pair 0, 0 from
// starting at zero, which multiplying could never change.
double noise(int seed, int index) {
  // Multiplying by large odd numbers and folding the halves together stirs every bit.
  std::uint64_t bits = (static_cast<std::uint64_t>(seed) << 32) + index + 1;
  for (int round = 0; round < 3; ++round) {
    bits *= 0x9e3779b97f4a7c15;
    bits ^= bits >> 32;
  }
  // The low 32 bits become a fraction from 0 up to, but not including, 1.
  return std::ldexp(static_cast<std::uint32_t>(bits), -32);
}

}  // namespace kablumers::bake
