/*
 * Reads a whitespace-separated index in which a keyword opens each entry and decides what is read
 * next. Frames and glyphs go to the picture or font named last, so the order of entries matters. A
 * page must also come before the cutouts that lie on it, as each page number is checked against
 * the pages read so far.
 */
#include "engine/picture_catalog.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace kablumers {
namespace {

/// A scale follows a cutout only where it is more than one. Reading on at the end would count as a
/// failure.
bool numberFollows(std::istream& words) {
  if (words.eof()) return false;
  // Trailing blanks bring the stream to its end here without failing it, hence the second test.
  words >> std::ws;
  return !words.eof() && std::isdigit(words.peek()) != 0;
}

Cutout readCutout(std::istream& words, const PictureCatalog& catalog) {
  Cutout cutout;
  Box& source = cutout.source;
  words >> cutout.page >> source.left >> source.top >> source.width >> source.height >>
      cutout.offset.x >> cutout.offset.y;
  if (numberFollows(words)) words >> cutout.scale;
  const bool onAPage = cutout.page >= 0 && cutout.page < std::ssize(catalog.pages);
  // A blank cutout may give any page number, since it takes no pixels from one.
  if ((!source.empty() && !onAPage) || cutout.scale < 1) words.setstate(std::ios::failbit);
  return cutout;
}

template <class Entry>
Entry& readNewEntry(std::istream& words, NameMap<Entry>& entries) {
  std::string name;
  words >> name;
  Entry& entry = entries[name];
  entry.name = name;
  return entry;
}

}  // namespace

int Picture::frameIndex(double frame) const {
  // This also keeps the remainder below from dividing by zero when there are no frames.
  if (frames.size() <= 1) return 0;
  // With 4 frames, 5.7 becomes 5 and then 1; -0.5 becomes -1, whose remainder stays -1 and is
  // raised to 3.
  const auto index = static_cast<long long>(std::floor(frame)) % frameCount();
  return static_cast<int>(index < 0 ? index + frameCount() : index);
}

Box Picture::opaqueBounds() const {
  Box bounds;
  for (const Cutout& frame : frames) {
    bounds = bounds.joined(Box::at(frame.offset - origin, frame.size()));
  }
  return bounds;
}

PictureCatalog PictureCatalog::parse(const std::string& index) {
  PictureCatalog catalog;
  Picture* picture = nullptr;
  Font* font = nullptr;
  std::istringstream words(index);
  for (std::string word; words >> word;) {
    if (word == "page") {
      words >> catalog.pages.emplace_back();
    } else if (word == "picture") {
      // The pointer stays good while more pictures are added, because an unordered_map does not
      // move its elements.
      picture = &readNewEntry(words, catalog.pictures);
      words >> picture->size.width >> picture->size.height >> picture->origin.x >>
          picture->origin.y;
    } else if (word == "frame" && picture) {
      picture->frames.push_back(readCutout(words, catalog));
    } else if (word == "opaque" && picture && !picture->frames.empty()) {
      picture->frames.back().opaque = true;
    } else if (word == "font") {
      font = &readNewEntry(words, catalog.fonts);
      words >> font->lineHeight;
    } else if (word == "glyph" && font) {
      unsigned code = 0;
      int advance = 0;
      words >> code >> advance;
      font->glyphs[code] = {advance, readCutout(words, catalog)};
    } else {
      words.setstate(std::ios::failbit);
    }
    if (!words) throw std::runtime_error("the picture index is damaged at '" + word + "'");
  }
  return catalog;
}

}  // namespace kablumers
