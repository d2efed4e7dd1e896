#include "platform/video/window.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "platform/video/sdl_rect.h"

namespace kablumers {
namespace {

std::string_view videoDriver() { return SDL_GetCurrentVideoDriver(); }

/// For want of a display SDL falls back on drivers that show nothing.
bool fellBackOnNothing() {
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
         (videoDriver() == "offscreen" || videoDriver() == "dummy");
}

/// A phone hides its system bars for a full-screen window; a desktop has none to hide.
bool wantsFullScreen(const Display& display) {
  const std::string_view system = SDL_GetPlatform();
  return display.fullScreen ||
         (display.systemBarsHidden && (system == "Android" || system == "iOS"));
}

/// Mesa's rasterisers pass for accelerated, but draw on the processor, and at a greater cost than
/// frames finished in memory.
bool drawsOnTheProcessor() {
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return false;
  const std::string_view renderer = name;
  return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos ||
         renderer.find("Software Rasterizer") != renderer.npos;
}

/// Linux shows a graphics processor as a render node. Trying OpenGL without one would load a
/// rasteriser that costs some 60 MB even once it is dropped.
bool hasGraphicsProcessor() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
  std::error_code none;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", none)) {
    if (node.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

/// The window's accelerated renderer where it has a graphics processor, or where SDL's hint asks
/// for a renderer by name; none where the hint asks for the software one.
SdlHandle<SDL_Renderer> acceleratedRendererOf(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked ? std::string_view(asked) == "software" : !hasGraphicsProcessor()) return nullptr;
  SdlHandle<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (renderer && !asked && drawsOnTheProcessor()) renderer.reset();
  return renderer;
}

/// The 4:3 rooms between two sideways stages stand in the wider window rather than make it jump.
bool suits(Size window, Size shown) {
  const auto isWide = [](Size size) { return size.width > size.height; };
  return isWide(window) == isWide(shown) &&
         shown.width * window.height <= window.width * shown.height;
}

}  // namespace

Window::Window(const Content& content, const WindowLabel& label, const Display& display)
    : video_(SDL_INIT_VIDEO), shapedFor_(display.shownSize()) {
  if (!video_.running()) failTo("open a window");
  if (fellBackOnNothing()) throw std::runtime_error("cannot open a window: there is no display");
  // Frames finished in memory would only cost time and space on their way through OpenGL.
  if (videoDriver() == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  const Size size = sizeFor(display);
  window_ =
      owned(SDL_CreateWindow(label.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height,
                             SDL_WINDOW_RESIZABLE |
                                 (wantsFullScreen(display) ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
            "open a window");
  fit_ = {display, size};
  accelerated_ = acceleratedRendererOf(window_.get());
  if (accelerated_) crisp_.emplace(accelerated_.get());
  if (const Picture* icon = findNamed(content.pictures.pictures, label.icon)) {
    SDL_SetWindowIcon(window_.get(), Bitmap::ofPicture(content, *icon).surface());
  }
  SDL_StopTextInput();  // An input method would swallow the letter keys.
}

void Window::handle(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  const int what = event.window.event;
  if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) {
    scaler_.reset();
    shown_ = false;
  }
  if (what == SDL_WINDOWEVENT_SIZE_CHANGED) fit_.window = {event.window.data1, event.window.data2};
}

Size Window::sizeFor(const Display& display) const {
  if (display.windowSize) return *display.windowSize;
  SDL_Rect desktop;
  const int screen = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
  if (SDL_GetDisplayUsableBounds(screen, &desktop) != 0) return display.shownSize();
  return windowSizeFor(display.shownSize(), {desktop.w, desktop.h});
}

void Window::reshapeFor(const Display& display) {
  const Display& before = fit_.display;
  const bool fullScreen = wantsFullScreen(display);
  const bool switched = fullScreen != wantsFullScreen(before);
  if (switched) {
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (fullScreen || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED)) return;
  // A size that the player has dragged the window to is kept for as long as it suits.
  if (switched || display.windowSize != before.windowSize ||
      (!display.windowSize && !suits(shapedFor_, display.shownSize()))) {
    shapedFor_ = display.shownSize();
    const Size size = sizeFor(display);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get()));
    SDL_SetWindowSize(window_.get(), size.width, size.height);
    SDL_SetWindowPosition(window_.get(), centred, centred);
    scaler_.reset();
    shown_ = false;
  }
}

void Window::show(const Display& display, SDL_Texture* canvas, const Damage& damage) {
  reshapeFor(display);
  // With a texture as its target, the renderer gives that texture's size as its own.
  SDL_SetRenderTarget(accelerated_.get(), nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(accelerated_.get(), &width, &height);
  const WindowFit fit{display, {width, height}};
  if (shown_ && fit == fit_ && damage.empty()) return;
  fit_ = fit;
  shown_ = true;
  SDL_RenderSetViewport(accelerated_.get(), nullptr);
  SDL_RenderSetClipRect(accelerated_.get(), nullptr);
  SDL_SetRenderDrawColor(accelerated_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(accelerated_.get());
  crisp_->draw(canvas, display.shownSize(), fit.picture());
  SDL_RenderPresent(accelerated_.get());
}

void Window::show(const Display& display, const Bitmap& frame, const Damage& damage) {
  reshapeFor(display);
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) failTo("draw in the window");
  const WindowFit fit{display, {surface->w, surface->h}};
  const Box picture = fit.picture();

  if (!scaler_ || fit != fit_) {
    fit_ = fit;
    scaler_.emplace(frame.size(), picture.size());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    copy(frame, Box::at({}, picture.size()), *surface);
    SDL_UpdateWindowSurface(window_.get());
    return;
  }
  // Boxes apart in the frame can reach the same pixels of a picture made smaller.
  Damage reached;
  for (const Box& box : damage.boxes()) reached.add(scaler_->reachOf(box));
  std::vector<SDL_Rect> changed;
  for (const Box& area : reached.boxes()) {
    copy(frame, area, *surface);
    changed.push_back(toSdl(area + picture.corner()));
  }
  if (!changed.empty()) {
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
  }
}

void Window::copy(const Bitmap& frame, const Box& area, SDL_Surface& surface) {
  const Point corner = fit_.picture().corner();
  auto* pixels = static_cast<std::uint8_t*>(surface.pixels) +
                 (corner.x + area.left) * surface.format->BytesPerPixel;
  for (int y = area.top; y < area.bottom(); ++y) {
    const auto row = scaler_->row(frame, y, area.left, area.right());
    SDL_ConvertPixels(area.width, 1, SDL_PIXELFORMAT_RGB888, row.data(),
                      static_cast<int>(row.size_bytes()), surface.format->format,
                      pixels + (corner.y + y) * surface.pitch, surface.pitch);
  }
}

}  // namespace kablumers
