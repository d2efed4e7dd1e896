#pragma once

#include <optional>
#include <string>

#include "platform/sdl_subsystem.h"
#include "platform/video/crisp_fit.h"
#include "platform/video/damage.h"
#include "platform/video/scaler.h"
#include "platform/video/window_fit.h"

union SDL_Event;

namespace kablumers {

struct WindowLabel {
  std::string title;
  std::string icon;  ///< A picture's name.
};

/// The real window. It takes the shape that the game asks for and shows the frames fitted into it.
/// Where there is a graphics processor it has an accelerated renderer, on which the frames are
/// drawn and fitted; elsewhere the frames are finished in memory and scaled here.
class Window {
 public:
  /// Throws std::runtime_error when there is no display.
  Window(const Content& content, const WindowLabel& label, const Display& display);

  void handle(const SDL_Event& event);
  /// Null where the frames are finished in memory.
  SDL_Renderer* accelerated() const { return accelerated_.get(); }
  /// `damage` is the part of the frame that has changed since the last call.
  void show(const Display& display, const Bitmap& frame, const Damage& damage);
  /// The same for a frame drawn on the accelerated renderer.
  void show(const Display& display, SDL_Texture* canvas, const Damage& damage);
  /// Where the canvas lies in the window.
  const WindowFit& fit() const { return fit_; }

 private:
  void reshapeFor(const Display& display);
  Size sizeFor(const Display& display) const;
  void copy(const Bitmap& frame, const Box& area, SDL_Surface& surface);

  SdlSubsystem video_;
  SdlHandle<SDL_Window> window_;
  SdlHandle<SDL_Renderer> accelerated_;
  std::optional<CrispFit> crisp_;  ///< Of the accelerated renderer.
  bool shown_ = false;             ///< Whether the window holds the last frame.
  Size shapedFor_;                 ///< The shown size that last gave the window its shape.
  WindowFit fit_;
  std::optional<Scaler> scaler_;  ///< Empty while the whole window has to be drawn anew.
};

}  // namespace kablumers
