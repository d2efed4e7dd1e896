#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kablumers::bake {

/// One line of a source file, with the lines that are indented below it.
struct Line {
  std::string where;   ///< "FILE:NUMBER"
  std::string usedAt;  ///< For a line of a recipe: where the recipe was used.
  std::string text;
  std::vector<Line> children;

  std::string keyword() const { return text.substr(0, text.find(' ')); }
};

struct SourceFile {
  std::string path;
  std::string folder;  ///< The first folder below the art root: the scope of its private names.
  std::vector<Line> lines;
};

/// A fault that has been traced to its line: "FILE:NUMBER: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Line& line, const std::string& reason);
};

/// Reports a fault in the line being worked on; the enclosing `atLine` adds the place.
[[noreturn]] void fail(const std::string& reason);

template <typename Function>
auto atLine(const Line& line, Function work) {
  try {
    return work();
  } catch (const std::invalid_argument& fault) {
    throw SourceError(line, fault.what());
  }
}

SourceFile parseSource(const std::string& path, const std::string& folder, const std::string& text);
/// Every .art file below `root`, in the order of their paths.
std::vector<SourceFile> readSources(const std::string& root);

/// Splits at each `separator` outside quotes and brackets, and drops empty pieces.
std::vector<std::string> split(std::string_view text, char separator = ' ');
/// The characters of a word, without its quotes and escapes.
std::u32string decodeText(const std::string& word);

}  // namespace kablumers::bake
