#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/name_map.h"

namespace kablumers {

/// The opaque part of one frame or glyph, as it lies on a page.
struct Cutout {
  int page = 0;
  Box source;    ///< Empty for a blank frame.
  Point offset;  ///< From the picture's top-left corner, or from the pen.
  /// A frame drawn in blocks of this many pixels a side is kept on its page one pixel a block.
  int scale = 1;
  /// Every pixel of it is wholly opaque, so that what it covers need not be drawn.
  bool opaque = false;

  /// The size at which it is drawn.
  Size size() const { return {source.width * scale, source.height * scale}; }
  bool operator==(const Cutout&) const = default;
};

struct Picture {
  std::string name;
  Size size;
  Point origin;  ///< The pixel that lands on the point at which the picture is drawn.
  std::vector<Cutout> frames;

  int frameCount() const { return static_cast<int>(frames.size()); }
  /// A fractional frame number shows the lower frame, and one beyond the last wraps around.
  int frameIndex(double frame) const;
  /// The box around everything that any frame shows, measured from the origin.
  Box opaqueBounds() const;
};

struct Glyph {
  int advance = 0;
  Cutout cutout;
};

struct Font {
  std::string name;
  int lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

/// What the baker made: every picture and font by name, and the pages that hold their pixels.
struct PictureCatalog {
  /// Reads the baker's index. Throws std::runtime_error on a damaged one.
  static PictureCatalog parse(const std::string& index);

  std::vector<std::string> pages;  ///< File names, relative to the assets folder.
  NameMap<Picture> pictures;
  NameMap<Font> fonts;
};

}  // namespace kablumers
