/*
 * Turns held keys into a keyboard for one step of the game, or into a text of stage, up, down and
 * step commands. Both forms read the key bits through the same table, so a bit without an entry
 * there has no effect in either.
 */
#include "route/proof/key_script.h"

#include <fmt/format.h>

#include "foundation/bindings.h"

namespace kablumers::route {
namespace {

struct KeyCode {
  Keys key;
  int code;
};

constexpr KeyCode kKeyCodes[] = {
    {kLeftKey, key::left},
    {kRightKey, key::right},
    {kJumpKey, kDefaultBindings[Button::x].board},
    {kBlastKey, kDefaultBindings[Button::z].board},
    {kBlockKey, kDefaultBindings[Button::c].board},
    {kSwitchKey, kDefaultBindings[Button::s].board},
};

std::string command(std::string_view verb, int keys) {
  std::string codes;
  for (const auto [key, code] : kKeyCodes) {
    if (keys & key) codes += fmt::format(" {}", code);
  }
  return codes.empty() ? "" : fmt::format("{}{}\n", verb, codes);
}

}  // namespace

KeySet keyboardFor(Keys keys) {
  KeySet keyboard;
  for (const auto [key, code] : kKeyCodes) keyboard[code] = (keys & key) != 0;
  return keyboard;
}

std::string printKeyScript(const KeyScript& script, StageId stage) {
  std::string text;
  Keys held = kNoKeys;
  for (auto first = script.begin(); first != script.end();) {
    if (first->entersStage) text += fmt::format("stage {} {}\n", wordFor(stage.mode), stage.number);
    text += command("up", held & ~first->keys) + command("down", first->keys & ~held);
    held = first->keys;
    // Moments with the same keys share one step command: right for three steps and then nothing
    // for two gives down, step 3, up, step 2. A moment that enters the stage starts a new run even
    // if its keys are the same.
    const auto end = std::find_if(first + 1, script.end(), [&](const Moment& moment) {
      return moment.keys != held || moment.entersStage;
    });
    text += fmt::format("step {}\n", end - first);
    first = end;
  }
  return text + command("up", held);
}

}  // namespace kablumers::route
