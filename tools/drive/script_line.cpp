/*
 * Splits a script line into words by cutting them off the front of one string view. The view is
 * trimmed at the start and after every word, so an empty view means that no word is left. It
 * points into the caller's text, which must outlive the ScriptLine.
 */
#include "drive/script_line.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace kablumers {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view withoutComment(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A "#" inside a word stays: "a#b #c" becomes "a#b ".
    const bool beginsWord = at == 0 || kBlanks.find(text[at - 1]) != kBlanks.npos;
    if (text[at] == '#' && beginsWord) return text.substr(0, at);
  }
  return text;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) : rest_(trimmed(withoutComment(text))) {}

std::string ScriptLine::word(std::string_view what) {
  if (atEnd()) throw std::invalid_argument(fmt::format("the {} is missing", what));
  const std::string_view taken = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_ = trimmed(rest_.substr(taken.size()));
  return std::string(taken);
}

int ScriptLine::number(std::string_view what, int least, int most) {
  const std::string digits = word(what);
  const char* end = digits.data() + digits.size();
  int value = 0;
  const auto result = std::from_chars(digits.data(), end, value);
  // from_chars stops at the first character that does not fit, so "12x" is refused because the end
  // was not reached.
  if (result.ec != std::errc() || result.ptr != end || value < least || value > most) {
    throw std::invalid_argument(fmt::format("the {} must be a whole number from {} to {}, not '{}'",
                                            what, least, most, digits));
  }
  return value;
}

std::string_view ScriptLine::remainder() { return std::exchange(rest_, {}); }

void ScriptLine::expectEnd() const {
  if (!atEnd()) throw std::invalid_argument(fmt::format("unexpected '{}'", rest_));
}

}  // namespace kablumers
