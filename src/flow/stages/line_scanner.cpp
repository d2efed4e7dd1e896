/*
 * Cuts a text into lines and reads one line from left to right, throwing a ScanError where it does
 * not fit. Each reading method skips blanks first and marks the start of its token, which fail()
 * turns into the reported column. FileErrors collects such messages under the file's name, and
 * throwIfAny() raises them together.
 */
#include "flow/stages/line_scanner.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace kablumers {
namespace {

constexpr int kFarthestCell = 999;

}  // namespace

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // For a blank line the search gives npos, and adding 1 wraps to 0, which leaves an empty line.
    // It stays in the list, so indexes still match line numbers.
    lines.push_back(line.substr(0, line.find_last_not_of(" \t\r") + 1));
    // Uses the length before trimming, plus the line end. The minimum covers a last line without
    // one.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return lines;
}

void LineScanner::skipBlanks() {
  tokenStart_ = next_ = std::min(line_.find_first_not_of(" \t", next_), line_.size());
}

bool LineScanner::atEnd() {
  skipBlanks();
  return next_ == line_.size();
}

bool LineScanner::accept(char sign) {
  if (atEnd() || line_[next_] != sign) return false;
  ++next_;
  return true;
}

void LineScanner::expect(char sign) {
  if (!accept(sign)) fail(fmt::format("expected '{}'", sign));
}

void LineScanner::expectEnd() {
  if (!atEnd()) fail("expected the end of the line");
}

std::string_view LineScanner::word() {
  skipBlanks();
  // Takes an unsigned char because isalpha is undefined for negative values other than EOF.
  const auto inWord = [](unsigned char letter) { return std::isalpha(letter) || letter == '-'; };
  while (next_ < line_.size() && inWord(line_[next_])) ++next_;
  return line_.substr(tokenStart_, next_ - tokenStart_);
}

std::size_t LineScanner::oneOf(std::span<const std::string_view> words) {
  const auto found = std::ranges::find(words, word());
  // The word is already consumed, but tokenStart_ still marks its start, so the error points
  // there.
  if (found == words.end()) fail(fmt::format("expected one of: {}", fmt::join(words, ", ")));
  return found - words.begin();
}

int LineScanner::number(int lowest, int highest) {
  skipBlanks();
  int value = 0;
  const auto [end, error] =
      std::from_chars(line_.data() + next_, line_.data() + line_.size(), value);
  // A number too large for int arrives as an error and gets the same message as one out of range.
  // next_ moves only on success.
  if (error != std::errc() || value < lowest || value > highest) {
    fail(fmt::format("expected a number from {} to {}", lowest, highest));
  }
  next_ = end - line_.data();
  return value;
}

std::optional<int> LineScanner::numberOrDash(int lowest, int highest) {
  skipBlanks();
  // Looks one character past the sign, so "-5" is read as a number, while "-" and "- 5" give
  // nothing for the dash.
  const bool digitFollows =
      next_ + 1 < line_.size() && std::isdigit(static_cast<unsigned char>(line_[next_ + 1]));
  if (!digitFollows && accept('-')) return std::nullopt;
  return number(lowest, highest);
}

Point LineScanner::cell() {
  // Read in its own statement because column, comma and row have to be taken in that order: "12,7"
  // gives {12, 7}.
  const int column = number(0, kFarthestCell);
  expect(',');
  return {column, number(0, kFarthestCell)};
}

std::string_view LineScanner::rest() {
  skipBlanks();
  next_ = line_.size();
  return line_.substr(tokenStart_);
}

void LineScanner::fail(const std::string& what) const {
  // tokenStart_ counts from 0 and the reported column from 1.
  throw ScanError(static_cast<int>(tokenStart_) + 1, what);
}

void FileErrors::add(int line, int column, std::string_view what) {
  // The line break goes before each entry but the first, so the report does not end in one.
  report_ += fmt::format("{}{}:{}:{}: {}", report_.empty() ? "" : "\n", file_, line, column, what);
}

void FileErrors::throwIfAny() const {
  if (!report_.empty()) throw std::runtime_error(report_);
}

}  // namespace kablumers
