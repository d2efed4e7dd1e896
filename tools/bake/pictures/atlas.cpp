#include "pictures/atlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include "pictures/png_file.h"
#include "pictures/transforms.h"

namespace kablumers::bake {
namespace {

/// A picture of more pixels than this gets pages of its own, to be loaded only while it shows.
constexpr std::size_t kBigPicture = 256 * 256;
/// A big picture drawn in squares of up to this side is kept one pixel a square. A small one is
/// kept as drawn, since the palettes' stipples lie on the pages and would grow with it.
constexpr int kLargestBlock = 4;

std::string joined(std::initializer_list<int> numbers) {
  std::string text;
  for (const int number : numbers) text.append(" ").append(std::to_string(number));
  return text;
}

class AtlasBuilder {
 public:
  void addPicture(const Definition& definition, const Picture& picture) {
    const Image& first = picture.frames.front();
    entries_.push_back({"picture " + definition.name +
                        joined({first.width(), first.height(), picture.originX, picture.originY})});
    const bool big = first.pixels().size() * picture.frames.size() > kBigPicture;
    for (const Image& frame : picture.frames) {
      addImage("frame", big ? definition.name : definition.folder, frame, 0, 0, big);
    }
  }

  void addFont(const std::string& name, const Font& font) {
    entries_.push_back({"font " + name + joined({font.lineHeight})});
    for (const auto& [code, glyph] : font.glyphs) {
      addImage("glyph" + joined({static_cast<int>(code), glyph.advance}), "fonts", glyph.image,
               glyph.offsetX, glyph.offsetY);
    }
  }

  Atlas finish() {
    Atlas atlas{packer_.pack(), ""};
    for (const Page& page : atlas.pages) atlas.index += "page " + page.file + "\n";
    for (const Entry& entry : entries_) {
      atlas.index += entry.start;
      if (entry.image) {
        const auto& [page, box] = packer_.place(*entry.image);
        atlas.index +=
            joined({page, box.x, box.y, box.width, box.height, entry.offsetX, entry.offsetY});
        if (entry.scale > 1) atlas.index += joined({entry.scale});
        if (entry.opaque) atlas.index += " opaque";
      }
      atlas.index += '\n';
    }
    return atlas;
  }

 private:
  /// A line of the index, which may have to wait for its image's place.
  struct Entry {
    std::string start;
    std::optional<int> image;
    int offsetX = 0, offsetY = 0;
    int scale = 1;
    bool opaque = false;
  };

  void addImage(const std::string& start, const std::string& group, const Image& image, int x,
                int y, bool inBlocks = false) {
    const Box visible = image.visibleBox();
    Image kept = cropped(image, visible);
    const int scale = inBlocks ? blockSide(kept, kLargestBlock) : 1;
    if (scale > 1) kept = unblocked(kept, scale);
    // A glyph is drawn in the colour of its text, so only a frame can be known to be opaque.
    const bool opaque =
        start == "frame" && !kept.pixels().empty() &&
        std::ranges::all_of(kept.pixels(), [](Colour pixel) { return pixel.a == kOpaque; });
    entries_.push_back(
        {start, packer_.add(group, std::move(kept)), x + visible.x, y + visible.y, scale, opaque});
  }

  PagePacker packer_;
  std::vector<Entry> entries_;
};

}  // namespace

Atlas bakeAtlas(Library& library) {
  AtlasBuilder builder;
  for (const Definition* definition : library.definitions()) {
    const std::string kind = definition->line.keyword();
    if (kind == "picture") builder.addPicture(*definition, library.picture(definition->key));
    if (kind == "font") builder.addFont(definition->name, library.font(definition->key));
    if (kind == "part") library.picture(definition->key);
    if (kind == "palette") library.palette(definition->key);
  }
  return builder.finish();
}

void writeAtlas(const Atlas& atlas, const std::string& assetsFolder) {
  std::filesystem::remove_all(assetsFolder + "/pages");
  std::filesystem::create_directories(assetsFolder + "/pages");
  std::vector<std::future<void>> writers;
  for (const Page& page : atlas.pages) {
    writers.push_back(std::async(std::launch::async, writePng, std::cref(page.image),
                                 assetsFolder + "/" + page.file));
  }
  for (std::future<void>& writer : writers) writer.get();

  const std::string path = assetsFolder + "/pictures.txt";
  if (!(std::ofstream(path) << atlas.index << std::flush))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace kablumers::bake
