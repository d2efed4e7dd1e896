/*
 * Turns SDL's joystick and gamepad events into the state that the game reads. Each device keeps
 * two pictures of itself, one as a gamepad and one as a plain joystick, and handle() updates both.
 * After each event for a known or newly added device, publish() hands the latch the pads by slot
 * and one combined joystick.
 */
#include "platform/input/pads.h"

namespace kablumers {
namespace {

constexpr auto kButtonCodes = std::to_array<std::pair<int, int>>({
    {SDL_CONTROLLER_BUTTON_A, pad::face1},
    {SDL_CONTROLLER_BUTTON_B, pad::face2},
    {SDL_CONTROLLER_BUTTON_X, pad::face3},
    {SDL_CONTROLLER_BUTTON_Y, pad::face4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, pad::leftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, pad::rightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, pad::select},
    {SDL_CONTROLLER_BUTTON_START, pad::start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, pad::leftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, pad::rightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, pad::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, pad::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, pad::right},
});

// The axis runs from -32768 to 32767, so its lowest value divided by 32767 falls just below -1 and
// has to be cut off.
double deflection(Sint16 value) { return std::max(-1.0, value / double{SDL_JOYSTICK_AXIS_MAX}); }

int hatAngle(int position) {
  constexpr std::array kClockwise{SDL_HAT_UP,   SDL_HAT_RIGHTUP,  SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
                                  SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT,  SDL_HAT_LEFTUP};
  const auto* found = std::ranges::find(kClockwise, position);
  if (found == kClockwise.end()) return JoystickState::kCentred;
  // Each place in the list is 45 degrees, clockwise from up: right is at index 2, and 2 * 360 / 8
  // = 90.
  return static_cast<int>((found - kClockwise.begin()) * 360 / std::ssize(kClockwise));
}

// Serves raw joysticks as well, whose axes 0 and 1 have the same numbers as SDL's left stick.
void moveStick(Stick& stick, int axis, Sint16 value) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = deflection(value);
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = deflection(value);
}

// The buttons are stored from face1 on, so no code passed here may be below it.
void setButton(PadState& state, int code, bool down) { state.buttons[code - pad::face1] = down; }

void update(PadState& state, const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERAXISMOTION) {
    constexpr double kTriggerPulled = 0.5;
    const int axis = event.caxis.axis;
    // Triggers report an axis but count as buttons, down from half way: 16384 is pulled, 16383 is
    // not.
    const bool pulled = deflection(event.caxis.value) >= kTriggerPulled;
    moveStick(state.stick, axis, event.caxis.value);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) setButton(state, pad::leftTrigger, pulled);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) setButton(state, pad::rightTrigger, pulled);
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    for (const auto& [button, code] : kButtonCodes) {
      if (button == event.cbutton.button) setButton(state, code, event.cbutton.state);
    }
  }
}

void update(JoystickState& state, const SDL_Event& event) {
  if (event.type == SDL_JOYAXISMOTION) {
    moveStick(state.stick, event.jaxis.axis, event.jaxis.value);
  } else if (event.type == SDL_JOYHATMOTION) {
    // Only the first hat is followed.
    if (event.jhat.hat == 0) state.hat = hatAngle(event.jhat.value);
  } else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
    const std::size_t button = event.jbutton.button;
    // Buttons beyond those the state has room for are ignored.
    if (button < state.buttons.size()) state.buttons[button] = event.jbutton.state;
  }
}

}  // namespace

void Pads::handle(const SDL_Event& event) {
  // The range takes in the joystick events and the gamepad's axes and buttons. SDL's own events
  // for added and removed gamepads lie above it, so a device is plugged in by its joystick event
  // alone.
  if (event.type < SDL_JOYAXISMOTION || event.type > SDL_CONTROLLERBUTTONUP) return;
  // All of these events begin alike, with the device that they concern.
  const int which = event.jdevice.which;
  const auto device = std::ranges::find(devices_, which, &Device::id);
  // Tested before the search result is used: here `which` is an index into SDL's list, while in
  // the other events it is the lasting instance id.
  if (event.type == SDL_JOYDEVICEADDED) {
    plug(which);
  } else if (device == devices_.end()) {
    return;
  } else if (event.type == SDL_JOYDEVICEREMOVED) {
    devices_.erase(device);
  } else {
    // A gamepad sends both kinds of event, and each update() picks out its own.
    update(device->asPad, event);
    update(device->asJoystick, event);
  }
  publish();
}

void Pads::plug(int index) {
  Device device{.id = SDL_JoystickGetDeviceInstanceID(index),
                .joystick{SDL_JoystickOpen(index), &SDL_JoystickClose},
                .gamepad{SDL_GameControllerOpen(index), &SDL_GameControllerClose}};
  const bool known = std::ranges::count(devices_, device.id, &Device::id) > 0;
  // A device added twice is not stored again. SDL counts how often it was opened, so closing the
  // spare handles leaves the first ones working.
  if (device.joystick && !known) devices_.push_back(std::move(device));
}

const PadState* Pads::fill(int slot) {
  // A gamepad keeps its slot while it is plugged in. If the one in slot 0 goes, the one in slot 1
  // stays there, and the next gamepad to arrive takes slot 0.
  auto holder = std::ranges::find(devices_, slot, &Device::slot);
  if (holder == devices_.end()) {
    holder = std::ranges::find_if(devices_, [](auto& one) { return one.gamepad && !one.slot; });
  }
  if (holder == devices_.end()) return nullptr;
  holder->slot = slot;
  return &holder->asPad;
}

void Pads::publish() {
  for (int slot = 0; slot < pad::kSlots; ++slot) {
    const PadState* state = fill(slot);
    // An empty slot gets a blank state, which lets go of whatever an unplugged pad was holding.
    latch_.setPad(slot, state ? *state : PadState());
  }
  // The first device in the list is the joystick, gamepad or not, and the second lends only its
  // stick. When the first is unplugged, the next moves up.
  JoystickState joystick = devices_.empty() ? JoystickState() : devices_.front().asJoystick;
  if (devices_.size() > 1) joystick.secondStick = devices_[1].asJoystick.stick;
  latch_.setJoystick(joystick);
}

}  // namespace kablumers
