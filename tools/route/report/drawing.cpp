/*
 * Paints boxes and centred ASCII text onto an image in memory and writes it out as a PNG.
 */
#include "route/report/drawing.h"

#include <filesystem>
#include <numeric>

#include "pictures/png_file.h"
#include "pictures/system_fonts.h"

namespace kablumers::route {
namespace {

const bake::Font& labelFont() {
  static const bake::Font font = [] {
    // 126 - 32 + 1 = 95 characters, from space to tilde.
    std::u32string ascii('~' - ' ' + 1, ' ');
    std::iota(ascii.begin(), ascii.end(), U' ');
    return bake::SystemFonts().render("dotgothic", Drawing::kLabelHeight, ascii, false);
  }();
  return font;
}

}  // namespace

void Drawing::fill(const Box& box, Ink colour) {
  if (!box.empty()) image_.draw(bake::Image(box.width, box.height, colour), box.left, box.top);
}

void Drawing::frame(const Box& box, Ink colour) {
  fill({box.left, box.top, box.width, 1}, colour);
  fill({box.left, box.bottom() - 1, box.width, 1}, colour);
  // The sides leave out the corner pixels, which the top and bottom rows have already drawn.
  fill({box.left, box.top + 1, 1, box.height - 2}, colour);
  fill({box.right() - 1, box.top + 1, 1, box.height - 2}, colour);
}

void Drawing::label(Point centre, const std::string& text) {
  const bake::Image letters = bake::typeset({text.begin(), text.end()}, labelFont(), {});
  // Centring goes by the visible pixels: if they start at x 2 and are 10 wide, a centre of 50 puts
  // the image at 50 - 2 - 5 = 43, so they show from 45 to 55.
  const bake::Box seen = letters.visibleBox();
  image_.draw(letters, centre.x - seen.x - seen.width / 2, centre.y - seen.y - seen.height / 2);
}

void Drawing::save(const std::string& path) const {
  // Made absolute first, since a bare file name has an empty parent path.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  bake::writePng(image_, path);
}

}  // namespace kablumers::route
