/*
 * Redraws only what changed between two draw lists and keeps the result in a bitmap or a canvas
 * texture. Renderer::draw() compares the new list with the last one drawn and hands the damage to
 * a Target, which repaints each damaged box: black, the views in the palette's colours if there is
 * one, then the overlay without it. A Painter takes its clip from the SDL renderer when it is
 * made, so the target is set first, then the clip, and the painter comes last. frame() and
 * canvas() need a target, which the first draw() with any damage makes.
 */
#include "platform/video/renderer.h"

#include <SDL.h>

#include "platform/video/damage.h"
#include "platform/video/painter.h"
#include "platform/video/sdl_rect.h"

namespace kablumers {

/// A frame of one size, with the SDL renderer and the textures that are bound to it: the frame's
/// pixels and a software renderer of its own, or a texture of an accelerated one.
class Renderer::Target {
 public:
  // Members are built in the order of their declaration: the frame before the software renderer
  // that draws into it, and the renderer before the textures bound to it. They are destroyed in
  // reverse, textures first. Without acceleration canvas_ stays null, which SDL takes as the
  // renderer's own target, here the frame.
  Target(const Content& content, Size size, SDL_Renderer* accelerated)
      : frame(accelerated ? Size{} : size, Bitmap::Alpha::ignored),
        owned_(accelerated ? nullptr
                           : owned(SDL_CreateSoftwareRenderer(frame.surface()), "make a renderer")),
        renderer_(accelerated ? accelerated : owned_.get()),
        canvas_(accelerated
                    ? owned(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, size.width, size.height),
                            "make a canvas")
                    : nullptr),
        size_(size),
        pages_(content, renderer_) {}

  void draw(const DrawList& list, const Damage& damage) {
    const auto boundsOf = [](const DrawCommands& commands, std::vector<Box>& bounds) {
      bounds.clear();
      for (const DrawCommand& command : commands) bounds.push_back(command.bounds());
    };
    boundsOf(list.room, roomBounds_);
    boundsOf(list.overlay, overlayBounds_);
    for (const Box& box : damage.boxes()) draw(list, box);
    SDL_RenderFlush(renderer_);
    // Once a frame and not once a box, so that a page that any box used counts as fresh.
    pages_.endFrame();
  }

  /// Reads the canvas back into the frame.
  void readBack() {
    if (frame.size() != size_) frame = Bitmap(size_, Bitmap::Alpha::ignored);
    // SDL reads from whichever target is set, so the canvas is chosen anew.
    SDL_SetRenderTarget(renderer_, canvas_.get());
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, frame.surface()->pixels,
                         frame.surface()->pitch);
  }

  SDL_Texture* canvas() const { return canvas_.get(); }

  Bitmap frame;  ///< Empty with an accelerated renderer, until it is read back.

 private:
  void draw(const DrawList& list, const Box& damage) {
    SDL_SetRenderTarget(renderer_, canvas_.get());
    clipTo(damage);
    Painter overlay = painter(
        {.region = Box::at({}, list.display.canvas), .turned = list.display.sideways.has_value()});
    const std::optional<std::size_t> cover = overlay.cover(list.overlay, overlayBounds_);
    if (!cover) {
      painter({.region = Box::at({}, size_)}).fill(kBlack);
      for (const View& view : list.views) {
        if (view.visible && !view.region.empty()) drawView(list, view, damage);
      }
      // drawView() may leave the clip narrowed to one view, while the overlay's painter still
      // reckons with the whole box.
      clipTo(damage);
    }
    overlay.paintAll(list.overlay, overlayBounds_, cover.value_or(0));
  }

  Painter painter(const Painter::Placement& placement, const Palette* palette = nullptr) {
    return {renderer_, pages_, placement, palette};
  }

  void clipTo(const Box& area) {
    const SDL_Rect clip = toSdl(area);
    SDL_RenderSetClipRect(renderer_, &clip);
  }

  void drawView(const DrawList& list, const View& view, const Box& damage) {
    const Box port = list.display.shownPort(view.port);
    if (!port.overlaps(damage)) return;
    if (port.size() == view.region.size()) {
      clipTo(port.clippedTo(damage));
      return paintRegion(list, view.region, port.corner());
    }
    // Magnifying the finished view, not each picture, keeps all its pixels on one grid. By a whole
    // factor, only the pixels of the region that the damage covers are drawn and magnified.
    const std::optional<Point> factor = wholeMagnification(port, view.region);
    const Box shown = factor ? port.clippedTo(damage) : port;
    // With a factor of 2, a port at (10, 20) and a shown box of 60 by 20 at (30, 40), the part is
    // 30 by 10 at (10, 10). The divisions are exact when the shown box begins and ends on whole
    // pixels of the region.
    const Box part =
        factor ? Box{(shown.left - port.left) / factor->x, (shown.top - port.top) / factor->y,
                     shown.width / factor->x, shown.height / factor->y}
               : Box::at({}, view.region.size());
    SDL_SetRenderTarget(renderer_, unscaledView(view.region.size()));
    clipTo(part);
    paintRegion(list, view.region, {});
    SDL_SetRenderTarget(renderer_, canvas_.get());
    clipTo(damage);
    const SDL_Rect from = toSdl(part);
    const SDL_Rect to = toSdl(shown);
    SDL_RenderCopy(renderer_, unscaled_.get(), &from, &to);
  }

  void paintRegion(const DrawList& list, const Box& region, Point landing) {
    Painter inView = painter({region, landing}, list.display.palette);
    const std::optional<std::size_t> cover = inView.cover(list.room, roomBounds_);
    const Backdrop& backdrop = list.backdrop;
    if (!cover) inView.fill(backdrop.colour);
    if (!cover && backdrop.picture && region.overlaps(Box::at({}, list.roomSize))) {
      // A pinned picture starts at the region's corner and so stays still in the view; another
      // starts at the room's origin and scrolls with it.
      inView.tile(*backdrop.picture, backdrop.pinned ? region.corner() : Point());
    }
    inView.paintAll(list.room, roomBounds_, cover.value_or(0));
  }

  // Kept for the next view of the same size. Outside the clip it still holds older pixels, so only
  // the part just painted may be copied from it.
  SDL_Texture* unscaledView(Size size) {
    if (size != unscaledSize_) {
      unscaled_ = owned(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_TARGET, size.width, size.height),
                        "make a view");
      unscaledSize_ = size;
    }
    return unscaled_.get();
  }

  SdlHandle<SDL_Renderer> owned_;
  SDL_Renderer* renderer_;
  SdlHandle<SDL_Texture> canvas_;
  Size size_;
  PageCache pages_;
  SdlHandle<SDL_Texture> unscaled_;
  Size unscaledSize_;
  std::vector<Box> roomBounds_;  ///< Of the commands of the frame being drawn.
  std::vector<Box> overlayBounds_;
};

Renderer::Renderer(const Content& content, SDL_Renderer* accelerated)
    : content_(content), accelerated_(accelerated) {}
Renderer::~Renderer() = default;

Damage Renderer::draw(const DrawList& list) {
  Damage damage = damageBetween(drawn_, list);
  if (damage.empty()) return {};
  const Size size = list.display.shownSize();
  if (!target_ || drawn_.display.shownSize() != size) {
    target_.reset();
    target_ = std::make_unique<Target>(content_, size, accelerated_);
  }
  target_->draw(list, damage);
  // Set only after drawing, so that if a page cannot be read and the draw throws, the next call
  // still compares with the old list.
  drawn_ = list;
  return damage;
}

const Bitmap& Renderer::frame() const {
  if (accelerated_) target_->readBack();
  return target_->frame;
}

// Null without an accelerated renderer, as the pixels are then in the frame.
SDL_Texture* Renderer::canvas() const { return target_->canvas(); }

}  // namespace kablumers
