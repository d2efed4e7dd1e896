/*
 * Splits a line once, on construction, into a queue of plain values and a map of options, which
 * the readers then empty. Values must be asked for in the order they were written, while options
 * can be read at any point. finish() comes last and fails on whatever is left.
 */
#include "pictures/arguments.h"

#include <algorithm>
#include <utility>

namespace kablumers::bake {

Arguments::Arguments(const Line& line, FrameFacts facts) : facts_(facts) {
  const std::vector<std::string> words = split(line.text);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    // A word that opens with a quote stays a value even with = in it. Otherwise the first =
    // divides, so x=a=b is option x with the value a=b.
    if (equals == std::string::npos || words[i].starts_with('"')) {
      values_.push_back(words[i]);
    } else {
      options_[words[i].substr(0, equals)] = words[i].substr(equals + 1);
    }
  }
}

std::string Arguments::word() {
  if (values_.empty()) fail("a value is missing");
  std::string first = std::move(values_.front());
  values_.erase(values_.begin());
  return first;
}

std::vector<std::string> Arguments::rest() {
  if (values_.empty()) fail("a value is missing");
  return std::exchange(values_, {});
}

bool Arguments::hasFlag(const std::string& name) const {
  return std::ranges::count(values_, name) > 0;
}

bool Arguments::flag(const std::string& name) { return std::erase(values_, name) > 0; }

std::optional<std::string> Arguments::option(const std::string& name) {
  const auto entry = options_.extract(name);
  return entry ? std::optional(entry.mapped()) : std::nullopt;
}

int Arguments::option(const std::string& name, int fallback) {
  const auto value = option(name);
  return value ? evaluateWhole(*value, facts_) : fallback;
}

int Arguments::choice(const std::string& name, const std::vector<std::string>& choices) {
  // An absent option counts as the first choice, so the list must not be empty.
  const std::string value = option(name).value_or(choices.front());
  const auto found = std::ranges::find(choices, value);
  if (found == choices.end()) fail("'" + value + "' is no choice for " + name);
  return static_cast<int>(found - choices.begin());
}

void Arguments::finish() const {
  if (!values_.empty()) fail("unexpected '" + values_.front() + "'");
  if (!options_.empty()) fail("unknown option '" + options_.begin()->first + "'");
}

}  // namespace kablumers::bake
