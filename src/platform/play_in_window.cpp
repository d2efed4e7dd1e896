#include "platform/play_in_window.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "platform/audio/mixer.h"
#include "platform/input/keyboard.h"
#include "platform/input/pads.h"
#include "platform/input/pointers.h"
#include "platform/step_clock.h"
#include "platform/video/renderer.h"
#include "platform/video/screenshot.h"

namespace kablumers {
namespace {

/// A world and its window.
class Showing {
 public:
  Showing(World& world, const WindowLabel& label)
      : world_(world),
        window_(world.content(), label, world.display),
        renderer_(world.content(), window_.accelerated()) {}

  void run() {
    // Sound devices and pads can be slow to open, so the first frame does not wait for them.
    step();
    show();
    Mixer mixer(world_.content());
    Pads pads(latch_);
    mixer.follow(world_.sound);

    StepClock clock(std::chrono::steady_clock::now());
    while (!world_.ended()) {
      std::this_thread::sleep_until(clock.nextDue());
      for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
        pads.handle(event);
      }
      clock.runDueSteps(std::chrono::steady_clock::now(), [&] {
        if (!world_.ended()) step();
        mixer.follow(world_.sound);
        return world_.speed;
      });
      show();
    }
  }

 private:
  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) world_.endGame();
    window_.handle(event);
    keyboard_.handle(event);
    handlePointerEvent(event, window_.fit(), latch_);
  }

  void step() {
    world_.step(latch_.take());
    if (const auto path = world_.takeScreenshotRequest()) {
      show();
      saveScreenshot(renderer_.frame(), *path);
    }
  }

  void show() {
    const Damage damage = renderer_.draw(world_.drawList());
    const Display& display = world_.drawList().display;
    if (window_.accelerated()) {
      window_.show(display, renderer_.canvas(), damage);
    } else {
      window_.show(display, renderer_.frame(), damage);
    }
  }

  World& world_;
  Window window_;  ///< Before the renderer, whose textures may belong to it.
  Renderer renderer_;
  InputLatch latch_;
  Keyboard keyboard_{latch_};
};

}  // namespace

void playInWindow(World& world, const WindowLabel& label) {
  // Pages of pictures come and go as the screens change, a few megabytes each. Once the first was
  // freed, the allocator would keep the rest in its heap, which holds on to what they leave; each
  // in a mapping of its own, a page that is dropped goes back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  Showing(world, label).run();
}

}  // namespace kablumers
