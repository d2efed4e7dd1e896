#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pictures/expression.h"
#include "pictures/image.h"
#include "pictures/source.h"

namespace kablumers::bake {

/// The words of a line after its keyword: plain values in order, and NAME=VALUE options.
/// Reading takes a word away, so that whatever is left at the end is a mistake.
class Arguments {
 public:
  explicit Arguments(const Line& line, FrameFacts facts = {});

  std::size_t remaining() const { return values_.size(); }
  std::string word();
  std::vector<std::string> rest();
  double real() { return evaluate(word(), facts_); }
  int number() { return evaluateWhole(word(), facts_); }
  Box box() { return {number(), number(), number(), number()}; }

  /// Whether the bare word is among the values.
  bool hasFlag(const std::string& name) const;
  /// The same, taking it away.
  bool flag(const std::string& name);
  std::optional<std::string> option(const std::string& name);
  int option(const std::string& name, int fallback);
  void setOption(const std::string& name, const std::string& value) { options_[name] = value; }
  /// The place of the option's value among `choices`, of which the first is the default.
  int choice(const std::string& name, const std::vector<std::string>& choices);

  /// Fails if anything has not been read.
  void finish() const;

 private:
  FrameFacts facts_;
  std::vector<std::string> values_;
  std::map<std::string, std::string> options_;
};

}  // namespace kablumers::bake
