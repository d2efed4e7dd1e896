/*
 * Draws the definitions that fit some shell patterns onto one image, as cards with a name plate
 * above the frames. contactSheet() walks the library once for each pattern, card() draws a match,
 * and flow() does the layout at all levels: frames in a card, plate over frames, and cards on the
 * sheet. A definition that fits two patterns appears twice.
 */
#include "pictures/contact_sheet.h"

#include <fnmatch.h>

#include <algorithm>

#include "pictures/transforms.h"

namespace kablumers::bake {
namespace {

constexpr int kFrameGap = 4;
constexpr int kCardGap = 12;
constexpr int kGlyphsInARow = 32;
// Lies under each frame, so that its clear pixels and its full size can be seen.
constexpr Colour kFrameTint{128, 128, 128, 40};

bool matches(const Definition& definition, const std::string& pattern) {
  const auto fits = [](const std::string& wanted, const std::string& text) {
    return fnmatch(wanted.c_str(), text.c_str(), 0) == 0;
  };
  const bool namesFiles = pattern.ends_with(".art");
  // The added slashes let "ball.art" fit that file in any folder as well as at the top. Parts are
  // left out here and have to be asked for by name.
  if (namesFiles)
    return definition.line.keyword() != "part" && fits("*/" + pattern, "/" + definition.file);
  return fits(pattern, definition.name) || fits(pattern, definition.key);
}

/// Lays images out like words on a page.
Image flow(const std::vector<Image>& images, int width, int gap) {
  std::vector<Box> places;
  int x = 0, y = 0, right = 0, bottom = 0;
  for (const Image& image : images) {
    // The test for x > 0 keeps an image wider than the page from breaking a row that is still
    // empty. With width 25 and gap 4, two images 10 wide fill 24, and a third starts a new row.
    if (x > 0 && x + image.width() > width) {
      x = 0;
      y = bottom + gap;
    }
    places.push_back({x, y});
    right = std::max(right, x + image.width());
    bottom = std::max(bottom, y + image.height());
    x += image.width() + gap;
  }
  Image page(right, bottom);
  for (std::size_t i = 0; i < images.size(); ++i) page.draw(images[i], places[i].x, places[i].y);
  return page;
}

Image specimen(const Font& font) {
  std::u32string text;
  for (int count = 0; const auto& entry : font.glyphs) {
    text += entry.first;
    if (++count % kGlyphsInARow == 0) text += U'\n';
  }
  const Image image = typeset(text, font, {.pitch = font.lineHeight});
  return cropped(image, image.visibleBox());
}

Image card(Library& library, const Definition& definition, const SheetStyle& style) {
  const std::vector<Image> frames = definition.line.keyword() == "font"
                                        ? std::vector{specimen(library.font(definition.key))}
                                        : library.picture(definition.key).frames;
  std::vector<Image> shown;
  for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
    // Compares with earlier frames only, so the first of equal frames stays. The count on the
    // label still includes the repeats.
    if (std::find(frames.begin(), frame, *frame) != frame) continue;
    Image tinted(frame->width(), frame->height(), kFrameTint);
    tinted.draw(*frame, 0, 0);
    shown.push_back(scaled(tinted, style.zoom, style.zoom));
  }
  const std::string count = frames.size() > 1 ? " x" + std::to_string(frames.size()) : "";
  const Image label = typeset(decodeText(definition.name + count), library.font("fDisplay"), {});
  Image plate(label.visibleBox().width + 2, library.font("fDisplay").lineHeight,
              {0, 0, 0, kOpaque});
  // Subtracting the corner of the visible box puts the first inked column at 1 and the first inked
  // row at 2, whatever margin the text image has.
  plate.draw(label, 1 - label.visibleBox().x, 2 - label.visibleBox().y);
  // Width 0 forces a break after the plate, which puts the frames below it.
  return flow({plate, flow(shown, style.width, kFrameGap)}, 0, kFrameGap);
}

}  // namespace

Image contactSheet(Library& library, const std::vector<std::string>& patterns,
                   const SheetStyle& style) {
  std::vector<Image> cards;
  for (const std::string& pattern : patterns) {
    const std::size_t before = cards.size();
    for (const Definition* definition : library.definitions()) {
      if (definition->line.keyword() != "palette" && matches(*definition, pattern)) {
        cards.push_back(card(library, *definition, style));
      }
    }
    if (cards.size() == before) throw std::runtime_error("nothing matches '" + pattern + "'");
  }
  const Image content = flow(cards, style.width, kCardGap);
  Image sheet(content.width() + 2 * kCardGap, content.height() + 2 * kCardGap, style.background);
  sheet.draw(content, kCardGap, kCardGap);
  return sheet;
}

}  // namespace kablumers::bake
