#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pictures/font.h"
#include "pictures/palette.h"
#include "pictures/scope.h"
#include "pictures/system_fonts.h"

namespace kablumers::bake {

struct Picture {
  std::vector<Image> frames;  ///< All of one size.
  int originX = 0, originY = 0;
};

/// A picture, part, palette or font as it was written.
struct Definition {
  std::string name;
  std::string key;  ///< The name by which it is found from anywhere.
  std::string file;
  std::string folder;
  std::vector<std::string> palettes;  ///< From the `colours` line above it in its file.
  Line line;
};

/// Everything that the sources define. A thing is made when it is first asked for, so the order
/// of definitions is free and a preview draws only what it shows.
class Library {
 public:
  explicit Library(std::vector<SourceFile> files);

  /// In the order of the sources.
  const std::vector<const Definition*>& definitions() const { return definitions_; }

  /// `folder` is that of the asker, whose private names come first.
  const Picture& picture(const std::string& name, const std::string& folder = "");
  const Palette& palette(const std::string& name, const std::string& folder = "");
  const Font& font(const std::string& name);
  SystemFonts& systemFonts() { return systemFonts_; }

  /// Reads NAME or PALETTE.NAME or hex digits, perhaps followed by "/PERCENT" for the opacity.
  Colour colour(const std::string& word, const Palette& colours, const std::string& folder);

 private:
  template <typename Thing>
  struct Entry : Definition {
    std::optional<Thing> made;
    bool begun = false;
  };

  void define(Definition definition);
  Palette makePalette(const Definition& definition);
  template <typename Thing, typename Maker>
  static const Thing& madeOnce(Entry<Thing>& entry, Maker make);

  Names<Entry<Picture>> pictures_{"picture"};
  Names<Entry<Palette>> palettes_{"palette"};
  Names<Entry<Font>> fonts_{"font"};
  std::vector<const Definition*> definitions_;
  SystemFonts systemFonts_;
};

}  // namespace kablumers::bake
