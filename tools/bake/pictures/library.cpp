/*
 * Registers the definitions of all sources and makes each picture, palette or font when it is
 * first asked for. The constructor expands the recipes, then hands every definition the palettes
 * named by the `colours` line above it, and define files it by kind. The public lookups go through
 * madeOnce, which keeps the result in the entry. Making one thing can ask this same library for
 * others, so making is recursive.
 */
#include "pictures/library.h"

#include <algorithm>

#include "pictures/arguments.h"
#include "pictures/canvas.h"
#include "pictures/recipes.h"

namespace kablumers::bake {

Library::Library(std::vector<SourceFile> files) {
  expandRecipes(files);
  for (const SourceFile& file : files) {
    std::vector<std::string> palettes;
    for (const Line& line : file.lines) {
      atLine(line, [&] {
        if (line.keyword() == "colours") {
          // A further `colours` line replaces the list rather than adding to it, and each file
          // starts with none.
          palettes = Arguments(line).rest();
        } else {
          const std::string name = Arguments(line).word();
          define({name, name, file.path, file.folder, palettes, line});
        }
      });
    }
  }
}

void Library::define(Definition definition) {
  const std::string kind = definition.line.keyword();
  // Parts and palettes are private to a folder, so their key carries it: part "eye" in folder
  // "cat" is filed as "cat/eye".
  if (kind == "part" || kind == "palette")
    definition.key = definition.folder + "/" + definition.name;
  if (kind == "picture" || kind == "part") {
    // The address is kept for definitions(), so the entry that add returns has to stay where it
    // is.
    definitions_.push_back(&pictures_.add(definition.key, {definition}));
  } else if (kind == "palette") {
    definitions_.push_back(&palettes_.add(definition.key, {definition}));
  } else if (kind == "font") {
    definitions_.push_back(&fonts_.add(definition.key, {definition}));
  } else {
    fail("'" + kind + "' defines nothing");
  }
}

template <typename Thing, typename Maker>
const Thing& Library::madeOnce(Entry<Thing>& entry, Maker make) {
  if (!entry.made) {
    // An entry that is begun but not made has a maker that has not returned. If font A takes
    // glyphs from B and B from A, the second request for A fails here instead of recursing without
    // end.
    if (entry.begun) fail("'" + entry.name + "' is made from itself");
    entry.begun = true;
    entry.made = atLine(entry.line, [&] { return make(entry); });
  }
  return *entry.made;
}

const Picture& Library::picture(const std::string& name, const std::string& folder) {
  return madeOnce(pictures_.find(name, folder),
                  [&](const Definition& definition) { return drawPicture(definition, *this); });
}

const Palette& Library::palette(const std::string& name, const std::string& folder) {
  return madeOnce(palettes_.find(name, folder),
                  [&](const Definition& definition) { return makePalette(definition); });
}

const Font& Library::font(const std::string& name) {
  return madeOnce(fonts_.find(name, ""),
                  [&](const Definition& definition) { return makeFont(definition.line, *this); });
}

Colour Library::colour(const std::string& word, const Palette& colours, const std::string& folder) {
  constexpr int kHundred = 100;
  if (colours.contains(word)) return colours.at(word);
  const std::size_t dot = word.find('.');
  if (dot != std::string::npos && dot > 0) {
    // The opacity travels along: "skin.dark/50" looks up "dark/50" in palette "skin", and that
    // inner call splits off the 50.
    return colour(word.substr(dot + 1), palette(word.substr(0, dot), folder), folder);
  }
  const std::size_t slash = word.find('/');
  const Colour whole = parseColour(word.substr(0, slash), colours);
  if (slash == std::string::npos) return whole;
  // Out-of-range percentages are clamped first, and the division rounds down: 50 becomes 50 * 255
  // / 100 = 127.
  return faded(whole,
               std::clamp(evaluateWhole(word.substr(slash + 1)), 0, kHundred) * kOpaque / kHundred);
}

Palette Library::makePalette(const Definition& definition) {
  Palette colours;
  Arguments heading(definition.line);
  heading.word();
  while (heading.remaining() > 0) {
    for (const auto& [name, value] : palette(heading.word(), definition.folder)) {
      colours[name] = value;
    }
  }
  for (const Line& line : definition.line.children) {
    atLine(line, [&] {
      const std::vector<std::string> words = split(line.text);
      if (words.size() % 2 != 0) fail("expected pairs of NAME COLOUR");
      for (std::size_t i = 0; i < words.size(); i += 2) {
        // The palette is passed while it grows, so a pair can use names set by earlier pairs or by
        // the palettes in the heading. The right side is evaluated first, so "red red/50" fades
        // the previous red.
        colours[words[i]] = colour(words[i + 1], colours, definition.folder);
      }
    });
  }
  return colours;
}

}  // namespace kablumers::bake
