/*
 * Builds the rule sets that let one binding screen serve both gamepad and keyboard. Each names the
 * questions, the codes that may be bound, the test for a code, the Binding member and save key
 * that receive it, and what is loaded beforehand.
 */
#include "frontend/keyboard/binding_rules.h"

#include "foundation/save/keys.h"

namespace kablumers {
namespace {

using enum Button;

// Returns a fresh list on each call, so one rule set can change a label without touching the
// other's. The order here is the order of asking.
std::vector<BindingQuestion> allQuestions() {
  return {{x, {"JUMP", "ジャンプ"}, "X"},
          {z, {"KABLUME", "ばくはつ"}, "Z"},
          {c, {"BLOCK", "ブロック"}, "C"},
          {v, {"V", "V"}, "V"},
          {enter, {"PAUSE", "ポーズ"}, "ENTER"},
          {space, {"CAMERA PAN", "カメラをパン"}, "SPACE"},
          {shift, {"SHIFT", "シフト"}, "R"},
          {w, {"RESTART STAGE", "ステージやりなおし"}, "R"},
          {a, {"SWITCH BACKWARD", "うしろにスイッチ"}, "SHIFT"},
          {s, {"SWITCH FORWARD", "まえにスイッチ"}, "V"},
          {d, {"SLOW DOWN", "そくりょくをおとす"}, "CTRL"},
          {e, {"E", "E"}, "CTRL"}};
}

constexpr std::string_view kEnglishPrompt =
    "PRESS THE KEY YOU'D LIKE TO SET#FOR THE FOLLOWING ACTION:";

void loadPadButtons(const IniFile& file, Bindings& bindings) {
  // This screen's defaults for two buttons are each other's of the start-ups.
  constexpr std::pair<Button, int> kOwnDefaults[]{{w, pad::rightTrigger}, {d, pad::select}};
  for (const Button button : kButtons) {
    int fallback = kDefaultBindings[button].pad;
    // Only w and d are replaced; every other button keeps the fallback from the table. A fallback
    // matters only where the file holds no code.
    for (const auto& [own, code] : kOwnDefaults) {
      if (own == button) fallback = code;
    }
    bindings[button].pad = file.whole(save::pad(button), fallback);
  }
}

// Fills the key member alone. The board codes, which the keyboard screen asks for, stay as they
// stand in the globals.
void loadOldJoystickButtons(const IniFile& file, Bindings& bindings) {
  constexpr std::pair<Button, int> kDefaults[]{{x, 1},  {c, 2},      {z, 3},     {v, 4},
                                               {w, 5},  {a, 9},      {s, 7},     {d, 11},
                                               {e, 12}, {shift, 10}, {enter, 8}, {space, 6}};
  for (const auto& [button, number] : kDefaults) {
    bindings[button].key = file.whole(save::joystickKey(button), number);
  }
}

}  // namespace

// Leaves the hint caption empty and the blank steps at 0, so no default is shown and drawing
// starts at once. Only the first pad is asked.
BindingRules gamepadBindingRules() {
  return {
      .questions = allQuestions(),
      .prompt = {kEnglishPrompt, "このアクションをするボタンを#おしてください"},
      .codes = {pad::face1, pad::face2, pad::face3, pad::face4, pad::rightShoulder,
                pad::rightTrigger, pad::leftShoulder, pad::leftTrigger, pad::select, pad::start,
                pad::rightStick, pad::leftStick},
      .offered = [](const InputState& devices, int code) { return devices.pads()[0].held(code); },
      .binding = &Binding::pad,
      .saveKey = save::pad,
      .prepare = loadPadButtons};
}

BindingRules keyboardBindingRules() {
  constexpr std::string_view kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  BindingRules rules{
      .questions = allQuestions(),
      .prompt = {kEnglishPrompt, "このアクションをするキーを#おしてください"},
      .hintCaption = {"DEFAULT", "デフォルト"},
      .blankSteps = 2,
      .codes = std::vector<int>(kLetters.begin(), kLetters.end()),
      .offered = [](const InputState& devices, int code) { return devices.keyPressed(code); },
      .binding = &Binding::board,
      .saveKey = save::board,
      .prepare = loadOldJoystickButtons};
  // The letters' character codes serve as key codes, and these keys are appended after them. As
  // the last code offered wins, Q and space pressed in the same step bind space.
  for (const int code :
       {key::space, key::enter, key::shift, key::tab, key::backspace, key::control}) {
    rules.codes.push_back(code);
  }
  // The lookup does not check that the button was found, so w must be among the questions.
  rules[w].label.english = "RETRY STAGE";
  return rules;
}

}  // namespace kablumers
