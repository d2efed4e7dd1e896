/*
 * Feeds SDL events and virtual pads to the platform's input code and checks the snapshots that
 * come out. Keyboard, the pointer handler and Pads all write into an InputLatch, and take()
 * returns what it holds at that moment. Keys, fingers and buttons that are down stay in later
 * snapshots until an event lets go of them. The last test passes such snapshots on to a MenuGame
 * to work a real setup screen.
 */
#include <gtest/gtest.h>

#include "platform/input/keyboard.h"
#include "platform/input/pads.h"
#include "platform/input/pointers.h"
#include "support/menu_game.h"

namespace kablumers {
namespace {

// Place is the physical key and meaning what the layout puts on it; a test sets both because the
// code may come from either.
SDL_Event keyEvent(SDL_EventType type, SDL_Scancode place, SDL_Keycode meaning = SDLK_UNKNOWN) {
  return {.key = {.type = type, .keysym = {place, meaning}}};
}

TEST(Keyboard, KeysGiveTheirCodesWhateverTheLayout) {
  constexpr SDL_Keycode kCyrillicChe = 0x447;
  // Letters follow the layout where it gives a Latin one: the Y key that means z gives 90, which
  // is Z. A Cyrillic meaning has no such code, so the place decides and gives 88, X. Digits and
  // the keypad also go by place: keypad 4 gives 100 even when it means Left, and the 8 key gives
  // 56 even when it types an underscore.
  for (const auto& [place, meaning, code] : std::vector<std::tuple<SDL_Scancode, SDL_Keycode, int>>{
           {SDL_SCANCODE_Y, SDLK_z, 90},
           {SDL_SCANCODE_X, kCyrillicChe, 88},
           {SDL_SCANCODE_KP_4, SDLK_LEFT, 100},
           {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
           {SDL_SCANCODE_KP_PERIOD, SDLK_DELETE, 110},
           {SDL_SCANCODE_8, SDLK_UNDERSCORE, 56},
           {SDL_SCANCODE_F12, SDLK_F12, 123},
           {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
           {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, 8}}) {
    // A new latch for each case, so that comparing the whole set also catches a code too many.
    InputLatch latch;
    Keyboard(latch).handle(keyEvent(SDL_KEYDOWN, place, meaning));
    EXPECT_EQ(latch.take().keys, KeySet().set(code)) << code;
  }
}

TEST(Keyboard, ShiftIsHeldUntilBothKeysAreUpOrTheFocusIsLost) {
  InputLatch latch;
  Keyboard keyboard(latch);
  const auto heldAfter = [&](const SDL_Event& event) -> bool {
    keyboard.handle(event);
    return latch.take().keys[key::shift];
  };
  EXPECT_TRUE(heldAfter(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT)));
  EXPECT_TRUE(heldAfter(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT)));
  // The right Shift is still down, so the shared code stays held.
  EXPECT_TRUE(heldAfter(keyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT)));
  // No key-up ever comes for the right Shift; losing the focus has to release it.
  EXPECT_FALSE(
      heldAfter({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}));
  EXPECT_TRUE(heldAfter(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT)));
  // Would still be held if the right Shift had been remembered across the loss of focus.
  EXPECT_FALSE(heldAfter(keyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT)));
}

TEST(Pointers, EachFingerCountsOnceAndInCanvasPixels) {
  InputLatch latch;
  const auto send = [&](const SDL_Event& event) {
    // A 100 by 100 canvas in a 200 by 100 window leaves 50 pixels on either side. The finger at
    // (0.5, 0.25) is at window pixel (100, 25), which is canvas pixel (50, 25).
    handlePointerEvent(event, {{.canvas = {100, 100}}, {200, 100}}, latch);
  };
  send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5F, .y = 0.25F}});
  // SDL also reports a touch as a mouse press with this special id; counted too, it would give the
  // first finger twice.
  send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .which = SDL_TOUCH_MOUSEID,
                   .button = SDL_BUTTON_LEFT,
                   .state = SDL_PRESSED,
                   .x = 100,
                   .y = 25}});
  send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 8, .x = 0.25F, .y = 0.5F}});
  EXPECT_EQ(latch.take().touches, (std::vector<Point>{{50, 25}, {0, 50}}));
  // Fingers are told apart by their id, so lifting 7 leaves the point of 8.
  send({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .fingerId = 7}});
  EXPECT_EQ(latch.take().touches, (std::vector<Point>{{0, 50}}));
}

class VirtualPads : public testing::Test {
 protected:
  void SetUp() override {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad would take the first slot";
  }

  // Attaches a pad with one hat and returns its joystick. The read() in between is needed: SDL
  // finds a joystick by instance id once it has been opened, which happens when pads handles the
  // event for the new device.
  SDL_Joystick* plug() {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 1);
    read();
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }

  // Polling also makes SDL apply the virtual buttons and axes set since the last call, so a change
  // shows up after a read() and not before.
  InputSnapshot read() {
    for (SDL_Event event; SDL_PollEvent(&event);) pads.handle(event);
    return latch.take();
  }

  // Declared before pads, which is built on it.
  InputLatch latch;
  Pads pads{latch};
};

TEST_F(VirtualPads, APadIsReadThroughBothInterfaces) {
  SDL_Joystick* stick = plug();
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_LEFTDOWN);
  const InputSnapshot now = read();
  EXPECT_TRUE(now.pads[0].held(pad::face2) && now.pads[0].held(pad::rightTrigger));
  // The trigger counts as a button; the stick and the hat add none.
  EXPECT_EQ(now.pads[0].buttons.count(), 2U);
  EXPECT_EQ(now.pads[0].stick.x, -1);
  // The plain joystick interface counts buttons from 1, so B, at index 1, is button 2.
  EXPECT_TRUE(now.joystick.connected && now.joystick.held(2));
  EXPECT_EQ(now.joystick.stick.x, -1);
  // Hat angles run clockwise from up, which makes down and left 225.
  EXPECT_EQ(now.joystick.hat, 225);
}

TEST_F(VirtualPads, PullingOneLetsGoOfItsButtonsAndMovesOnlyAPadThatHadNoSlot) {
  // Each of the four pads holds a different button, which later tells which pad sits in which
  // slot.
  for (int button = SDL_CONTROLLER_BUTTON_A; button <= SDL_CONTROLLER_BUTTON_Y; ++button) {
    SDL_JoystickSetVirtualButton(plug(), button, SDL_PRESSED);
  }
  read();
  SDL_JoystickDetachVirtual(0);
  InputSnapshot now = read();
  // The fourth pad had no slot and takes the one set free, while the second keeps its own.
  EXPECT_TRUE(now.pads[0].held(pad::face4) && now.pads[1].held(pad::face2));
  EXPECT_FALSE(now.pads[0].held(pad::face1));

  // Device indices close up after a removal, so index 0 is now the second pad. Nobody waits for a
  // slot any more, and slot 1 stays empty.
  SDL_JoystickDetachVirtual(0);
  now = read();
  EXPECT_FALSE(now.pads[1].connected || now.pads[1].buttons.any());
  EXPECT_TRUE(now.pads[2].held(pad::face3));
}

/// Presses or lets go of what the game calls that pad button, on a virtual pad.
void setVirtually(SDL_Joystick* stick, int code, bool down) {
  // SDL reports triggers as axes, so this one cannot stand in the table of buttons below.
  if (code == pad::leftTrigger) {
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                               down ? SDL_JOYSTICK_AXIS_MAX : 0);
    return;
  }
  constexpr std::pair<int, SDL_GameControllerButton> kButtons[]{
      {pad::face1, SDL_CONTROLLER_BUTTON_A},
      {pad::face2, SDL_CONTROLLER_BUTTON_B},
      {pad::face3, SDL_CONTROLLER_BUTTON_X},
      {pad::face4, SDL_CONTROLLER_BUTTON_Y},
      {pad::select, SDL_CONTROLLER_BUTTON_BACK},
      {pad::start, SDL_CONTROLLER_BUTTON_START},
      {pad::leftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
      {pad::rightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK}};
  const auto* found =
      std::ranges::find(kButtons, code, &std::pair<int, SDL_GameControllerButton>::first);
  // Ends this helper alone; the test that called it goes on.
  ASSERT_NE(found, std::end(kButtons)) << code;
  SDL_JoystickSetVirtualButton(stick, found->second, down ? SDL_PRESSED : SDL_RELEASED);
}

TEST_F(VirtualPads, SetUpTheGamepadScreenWithTheirButtons) {
  SDL_Joystick* stick = plug();
  MenuGame game;
  // The game does not see the virtual pad by itself: each snapshot has to be handed over.
  game.hands.setPad(0, read().pads[0]);
  game.show(Kind::oTitleScreenObject);
  game.choose(-2);
  game.choose(7);
  ASSERT_TRUE(game.shows("###JUMP"));
  // The actions in the screen's order; JUMP refuses A at first, and two buttons at once count for
  // nothing.
  const std::vector<std::vector<int>> offers{{pad::face1},
                                             {pad::face2},
                                             {pad::face4},
                                             {pad::face1},
                                             {pad::start},
                                             {pad::face3},
                                             {pad::leftStick, pad::rightStick},
                                             {pad::leftTrigger},
                                             {pad::select},
                                             {pad::rightStick}};
  for (const std::vector<int>& codes : offers) {
    // All codes go down before the one read, so that a pair reaches the screen in the same step.
    for (const int code : codes) setVirtually(stick, code, true);
    game.hands.setPad(0, read().pads[0]);
    game.run();
    for (const int code : codes) setVirtually(stick, code, false);
    game.hands.setPad(0, read().pads[0]);
    // Steps with nothing held separate this offer from the next.
    game.run(4);
  }
  EXPECT_EQ(game.cursorRow(), "GAMEPAD SETUP");
  EXPECT_EQ(game.stored(save::pad(Button::w)), pad::leftStick);
  EXPECT_EQ(game.stored(save::pad(Button::x)), pad::face2);
}

}  // namespace
}  // namespace kablumers
