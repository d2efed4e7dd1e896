#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/content.h"
#include "platform/video/colour_limiter.h"
#include "platform/video/texture.h"

namespace kablumers {

/// The pages of the baked pictures as textures: loaded when first drawn, dropped when long unused.
/// A page in the colours of a palette is made once, from the page as it was baked.
class PageCache {
 public:
  PageCache(const Content& content, SDL_Renderer* renderer)
      : content_(content), renderer_(renderer) {}

  /// A page as it was baked, or turned a quarter clockwise, in all its colours or in those of a
  /// palette. Throws if its file cannot be read.
  const Texture& page(int number, bool turned, const Palette* palette = nullptr);
  /// A part of a page at another size; it lasts until the next call. SDL could magnify as it draws,
  /// but slowly, and it moves the pixel grid of a picture that it has to clip.
  const Texture& magnified(const Texture& page, const Box& part, Size size);
  /// A part of a page, tinted and faded, in the colours of a palette and the patterns of the page.
  /// It lies in the top left corner of a texture that lasts until the next call.
  const Texture& limited(const Texture& page, const Box& part, const Palette& palette, Colour tint,
                         std::uint8_t opacity);
  /// A box of one colour in the colours of a palette, its corner at `corner` of the plane that it
  /// is drawn on. It lies where limited() puts a part.
  const Texture& filled(Size size, Point corner, const Palette& palette, Colour colour,
                        std::uint8_t opacity);
  ColourLimiter& limiter(const Palette& palette);
  void endFrame();

 private:
  struct Page {
    Texture texture;
    std::int64_t lastUse = 0;
  };

  Texture load(const std::string& path, bool turned) const;
  int heldPixels() const;
  /// Pages that this frame has not drawn go before a new one comes, where the two would be more
  /// than is kept, so that a change of screen does not hold both screens' pages at once.
  void makeRoomFor(Size size);
  /// Grows only, since sizes change with nearly every command.
  Texture& limitedScratch(Size size);

  const Content& content_;
  SDL_Renderer* renderer_;
  std::map<std::tuple<int, bool, const Palette*>, Page> pages_;
  std::map<const Palette*, ColourLimiter> limiters_;
  std::optional<Texture> magnified_;
  std::optional<Texture> limited_;
  std::int64_t frame_ = 0;
};

}  // namespace kablumers
