#pragma once

#include <string>
#include <string_view>

namespace kablumers {

/// The words of one line of a script, taken from left to right. A word that begins with "#" starts
/// a comment. Whatever is missing or malformed throws std::invalid_argument, named by `what`.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  bool atEnd() const { return rest_.empty(); }
  std::string word(std::string_view what);
  int number(std::string_view what, int least, int most);
  /// All that is left, as it stands.
  std::string_view remainder();
  void expectEnd() const;

 private:
  std::string_view rest_;
};

}  // namespace kablumers
