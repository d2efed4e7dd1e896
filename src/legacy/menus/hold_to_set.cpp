/*
 * Makes two key-binding screens out of the current ones by changing their rules. holdToSet() makes
 * the changes that both share; joystickRules() and keyboardRules() add their own, and the
 * constructors pass the result to the base class, which asks the questions.
 */
#include "legacy/menus/hold_to_set.h"

#include <numeric>

#include "foundation/save/keys.h"

namespace kablumers {
namespace {

using enum Button;

constexpr Pen kPen{.font = fDisplay, .horizontal = HAlign::centre};

constexpr Phrase untranslated(std::string_view text) { return {text, text}; }

BindingRules holdToSet(BindingRules rules) {
  rules.prompt = untranslated("HOLD THE KEY YOU'D LIKE TO SET#FOR THE FOLLOWING ACTION:");
  rules.idleActionsBlock = true;
  rules[shift].label = untranslated("SHIFT");
  rules[w].label = untranslated("W");
  rules[a].label.english = "SWITCH BACK";
  rules[d].label = untranslated("SWITCH");
  return rules;
}

/// Gives each action a number of its own that is no button's.
void unbindJoystick(const IniFile& /*file*/, Bindings& bindings) {
  // Runs from 99 for x to 110 for space, so no two actions start out with the same number.
  int number = 99;
  for (const Button button : {x, c, z, v, w, a, s, d, e, shift, enter, space}) {
    bindings[button].key = number++;
  }
}

BindingRules joystickRules() {
  BindingRules rules = holdToSet(gamepadBindingRules());
  // The list is first cut or grown to the number of joystick buttons, then overwritten with 1, 2,
  // 3 and so on.
  rules.codes.resize(JoystickState::kButtonCount);
  std::iota(rules.codes.begin(), rules.codes.end(), 1);
  // Asks whether the button is down, not whether it has just gone down, so one that is already
  // held counts as an answer.
  rules.offered = [](const InputState& devices, int code) { return devices.joystick().held(code); };
  rules.binding = &Binding::key;
  rules.saveKey = save::joystickKey;
  rules.prepare = unbindJoystick;
  return rules;
}

BindingRules keyboardRules() {
  BindingRules rules = holdToSet(keyboardBindingRules());
  // With its code gone from the list, Ctrl is not offered for any action.
  std::erase(rules.codes, key::control);
  rules[s].label.english = "SWITCH FORWWARD";
  // Each of these shows the hint that was meant for the next.
  for (const auto& [button, hint] :
       {std::pair{shift, "W"}, {w, "A"}, {a, "S"}, {s, "D"}, {d, "E"}}) {
    rules[button].hint = hint;
  }
  // Has to come after the label changes above, as it copies each English text as it stands by then
  // into both languages.
  for (BindingQuestion& question : rules.questions)
    question.label = untranslated(question.label.english);
  rules.hintCaption = untranslated(rules.hintCaption.english);
  return rules;
}

}  // namespace

HoldToSetJoystick::HoldToSetJoystick() : HoldToSet(joystickRules()) {}

void HoldToSetJoystick::draw(Canvas& canvas) {
  if (canvas.pen.font.empty()) canvas.pen = kPen;
  drawQuestion(canvas, kQuestionAt);
}

HoldToSetKeyboard::HoldToSetKeyboard() : HoldToSet(keyboardRules()) {}

void HoldToSetKeyboard::draw(Canvas& canvas) {
  canvas.pen = kPen;
  drawQuestion(canvas, kQuestionAt);
}

}  // namespace kablumers
