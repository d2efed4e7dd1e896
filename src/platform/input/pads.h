#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/input_latch.h"
#include "platform/sdl_subsystem.h"

namespace kablumers {

/// Gamepads and joysticks, which may come and go at any time. A gamepad takes the lowest free slot
/// and keeps it; the old joystick interface numbers all devices in their order of arrival.
class Pads {
 public:
  explicit Pads(InputLatch& latch) : subsystem_(SDL_INIT_GAMECONTROLLER), latch_(latch) {}

  void handle(const SDL_Event& event);

 private:
  struct Device {
    SDL_JoystickID id = 0;
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> joystick;
    /// Null for a device whose layout SDL does not know.
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> gamepad;
    std::optional<int> slot;
    JoystickState asJoystick{.connected = true};
    PadState asPad{.connected = true};
  };

  void plug(int index);
  /// The gamepad in a slot; a free slot goes to the one that has waited longest.
  const PadState* fill(int slot);
  void publish();

  SdlSubsystem subsystem_;
  InputLatch& latch_;
  std::vector<Device> devices_;
};

}  // namespace kablumers
