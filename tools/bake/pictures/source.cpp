/*
 * Reads .art files into trees of lines nested by indentation, and offers the splitting and
 * decoding of words that later steps share. A file passes through comment removal and trimming,
 * then joins the tree at the level its leading spaces give. Quotes and escapes are kept in the
 * text until `decodeText` takes them out, so the functions that scan text before that have to
 * respect them.
 */
#include "pictures/source.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kablumers::bake {
namespace {

// Carriage returns go too, so files with Windows line ends read the same.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \r") - first + 1));
}

std::string_view withoutComment(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (quoted && text[i] == '\\') {
      // Skips the escaped character, so that \" does not end the quote and expose a later "#".
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (text[i] == '#' && !quoted) {
      return text.substr(0, i);
    }
  }
  return text;
}

}  // namespace

SourceError::SourceError(const Line& line, const std::string& reason)
    : std::runtime_error(line.where + ": " + reason +
                         (line.usedAt.empty() ? "" : " (used at " + line.usedAt + ")")) {}

// The exception type matters: `atLine` converts std::invalid_argument into a SourceError, which is
// a runtime_error and so passes through outer `atLine` calls unchanged.
void fail(const std::string& reason) { throw std::invalid_argument(reason); }

SourceFile parseSource(const std::string& path, const std::string& folder,
                       const std::string& text) {
  // An open block: its indentation and the list that its lines join.
  struct Level {
    std::size_t indent;
    std::vector<Line>* lines;
  };
  SourceFile file{path, folder, {}};
  // The pointers stay valid because a list grows only while it is the innermost one, after the
  // blocks below it are closed.
  std::vector<Level> open{{0, &file.lines}};
  std::istringstream stream(text);
  std::string raw;
  for (int number = 1; std::getline(stream, raw); ++number) {
    Line line{path + ":" + std::to_string(number), "", trimmed(withoutComment(raw)), {}};
    // Blank and comment lines are skipped before indentation is looked at, but they still count in
    // the line numbers.
    if (line.text.empty()) continue;
    const std::size_t indent = raw.find_first_not_of(' ');
    // Deeper lines become children of the line before. An indented first line has no such parent
    // and is refused below.
    if (indent > open.back().indent && !open.back().lines->empty()) {
      open.push_back({indent, &open.back().lines->back().children});
    }
    while (indent < open.back().indent) open.pop_back();
    // A line must return to an indentation that is still open: after 0 and 4, a line at 2 closes
    // the 4 and does not match the 0.
    if (indent != open.back().indent) throw SourceError(line, "uneven indentation");
    open.back().lines->push_back(std::move(line));
  }
  return file;
}

std::vector<SourceFile> readSources(const std::string& root) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".art") continue;
    std::ifstream stream(entry.path());
    if (!stream) throw std::runtime_error("cannot read " + entry.path().string());
    std::ostringstream text;
    text << stream.rdbuf();
    // For "ui/buttons.art" this is "ui". A file directly in the root gives its own name without
    // the extension.
    const std::string folder = entry.path().lexically_relative(root).begin()->stem();
    files.push_back(parseSource(entry.path(), folder, text.str()));
  }
  // Directories are listed in no fixed order; sorting keeps the result the same from run to run.
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) {
      if (text[i] == '\\') ++i;
      continue;
    }
    depth += (text[i] == '(') - (text[i] == ')');
    // "rect (1 + 2) 4" splits into "rect", "(1 + 2)" and "4", since the spaces in the bracket are
    // passed over.
    if (text[i] != separator || depth != 0) continue;
    pieces.push_back(trimmed(text.substr(start, i - start)));
    start = i + 1;
  }
  if (quoted || depth != 0) fail("a quote or bracket is not closed");
  pieces.push_back(trimmed(text.substr(start)));
  std::erase(pieces, "");
  return pieces;
}

std::u32string decodeText(const std::string& word) {
  constexpr int kContinuationBits = 6;
  std::u32string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '"') continue;
    const bool escaped = word[i] == '\\';
    // An escaped quote survives because the escape takes it here, past the test above that drops
    // bare quotes.
    const auto byte = static_cast<unsigned char>(escaped ? word[++i] : word[i]);
    // In UTF-8, a byte with one leading 1 continues the character before it.
    const int leadingOnes = std::countl_one(byte);
    // Masks off the length marker. The bytes C3 A9 give 3 and 0x29, which the shift joins to 0xE9,
    // an "é".
    const char32_t bits = byte & (0x7f >> leadingOnes);
    if (leadingOnes == 1 && !text.empty()) {
      text.back() = text.back() << kContinuationBits | bits;
    } else {
      text.push_back(escaped && byte == 'n' ? U'\n' : bits);
    }
  }
  return text;
}

}  // namespace kablumers::bake
