#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kablumers::bake {

/// What the letters f, n, w and h stand for in an expression.
struct FrameFacts {
  int frame = 0, frameCount = 0, width = 0, height = 0;
};

/// Works out arithmetic such as "w/2+8*sin(f*30)".
double evaluate(std::string_view text, const FrameFacts& facts = {});
/// The same, rounded to the nearest whole number.
int evaluateWhole(std::string_view text, const FrameFacts& facts = {});
/// Spells out items such as "3", "0..5", "5..0" and, for a hold, "2*10".
std::vector<int> numberList(const std::vector<std::string>& items);
/// A number from 0 up to 1 that depends on its arguments alone, on every machine.
double noise(int seed, int index);

}  // namespace kablumers::bake
