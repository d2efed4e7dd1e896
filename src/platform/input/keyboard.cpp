#include "platform/input/keyboard.h"

#include <SDL.h>

#include <optional>

namespace kablumers {
namespace {

/// A run of keys whose scan codes and game codes both rise by one.
struct KeyRun {
  SDL_Scancode first;
  int code;
  int length = 1;
};

constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {SDL_SCANCODE_A, 'A', 26},
    {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_F1, key::f(1), 12},
    {SDL_SCANCODE_KP_1, key::numpad(1), 9},
    {SDL_SCANCODE_KP_0, key::numpad(0)},
    {SDL_SCANCODE_KP_PLUS, key::numpadPlus},
    {SDL_SCANCODE_KP_PERIOD, key::numpadDecimal},
    {SDL_SCANCODE_KP_COMMA, key::numpadDecimal},
    {SDL_SCANCODE_KP_ENTER, key::enter},
    {SDL_SCANCODE_RETURN, key::enter},
    {SDL_SCANCODE_BACKSPACE, key::backspace},
    {SDL_SCANCODE_AC_BACK, key::backspace},
    {SDL_SCANCODE_TAB, key::tab},
    {SDL_SCANCODE_ESCAPE, key::escape},
    {SDL_SCANCODE_SPACE, key::space},
    {SDL_SCANCODE_LSHIFT, key::shift},
    {SDL_SCANCODE_RSHIFT, key::shift},
    {SDL_SCANCODE_LCTRL, key::control},
    {SDL_SCANCODE_RCTRL, key::control},
    {SDL_SCANCODE_LALT, key::alt},
    {SDL_SCANCODE_RALT, key::alt},
    {SDL_SCANCODE_LEFT, key::left},
    {SDL_SCANCODE_UP, key::up},
    {SDL_SCANCODE_RIGHT, key::right},
    {SDL_SCANCODE_DOWN, key::down},
});

/// A Latin letter goes by what is printed on the key, and every other key by its place, so that
/// neither another alphabet nor NumLock takes a key away.
std::optional<int> codeOf(const SDL_Keysym& pressed) {
  if (pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) return 'A' + (pressed.sym - SDLK_a);
  for (const KeyRun& run : kKeyRuns) {
    const int index = pressed.scancode - run.first;
    if (index >= 0 && index < run.length) return run.code + index;
  }
  return {};
}

}  // namespace

void Keyboard::handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) {
    const auto code = codeOf(event.key.keysym);
    if (code && held_.emplace(event.key.keysym.scancode, *code).second) latch_.setKey(*code, true);
  } else if (event.type == SDL_KEYUP) {
    const auto released = held_.extract(event.key.keysym.scancode);
    if (!released) return;
    const auto sharesCode = [&](const auto& held) { return held.second == released.mapped(); };
    latch_.setKey(released.mapped(), std::ranges::any_of(held_, sharesCode));
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    held_.clear();
    latch_.releaseAll();
  }
}

}  // namespace kablumers
