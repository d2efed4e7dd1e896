#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace kablumers {

/// The lines of a text, without their line ends and trailing blanks.
std::vector<std::string_view> linesOf(std::string_view text);

/// What a LineScanner throws when the line does not go on as it must.
struct ScanError : std::runtime_error {
  ScanError(int at, const std::string& what) : std::runtime_error(what), column(at) {}

  int column;  ///< From 1.
};

/// Reads the words, numbers and signs of one line. Blanks between them are skipped.
class LineScanner {
 public:
  explicit LineScanner(std::string_view line) : line_(line) {}

  bool atEnd();
  /// Takes the sign if it comes next.
  bool accept(char sign);
  void expect(char sign);
  void expectEnd();

  /// Letters and hyphens; empty if none come next.
  std::string_view word();
  /// Takes one of the words and returns its index.
  std::size_t oneOf(std::span<const std::string_view> words);
  int number(int lowest, int highest);
  /// A number, or nothing for a lone "-".
  std::optional<int> numberOrDash(int lowest, int highest);
  /// "COLUMN,ROW".
  Point cell();
  std::string_view rest();

  /// Throws a ScanError for the start of what was looked at last.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  void skipBlanks();

  std::string_view line_;
  std::size_t next_ = 0;
  std::size_t tokenStart_ = 0;
};

/// Gathers all that is wrong with a file, so that it can be mended in one go.
class FileErrors {
 public:
  explicit FileErrors(std::string file) : file_(std::move(file)) {}

  /// Line and column count from 1.
  void add(int line, int column, std::string_view what);
  /// Throws std::runtime_error with a line "FILE:LINE:COLUMN: what" for each error, if any.
  void throwIfAny() const;

 private:
  std::string file_;
  std::string report_;
};

}  // namespace kablumers
