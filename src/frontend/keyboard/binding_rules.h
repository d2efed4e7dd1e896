#pragma once

#include <vector>

#include "foundation/game.h"
#include "foundation/text.h"

namespace kablumers {

/// An action that a binding screen may ask for.
struct BindingQuestion {
  Button button;
  Phrase label;
  std::string_view hint;  ///< Its default key.
};

/// All that sets one binding screen apart from another.
struct BindingRules {
  std::vector<BindingQuestion> questions;  ///< In the order of asking.
  Phrase prompt;
  Phrase hintCaption;  ///< Empty where no default is shown.
  int blankSteps = 0;  ///< It draws nothing until it has run this many.

  /// What can be bound. Of several offered in one step the last is taken.
  std::vector<int> codes;
  bool (*offered)(const InputState&, int code) = nullptr;
  /// Whether actions that are never asked for keep their codes from later ones.
  bool idleActionsBlock = false;

  int Binding::*binding = nullptr;
  IniKey (*saveKey)(Button) = nullptr;
  /// Runs before the first question.
  void (*prepare)(const IniFile&, Bindings&) = nullptr;

  BindingQuestion& operator[](Button button) {
    return *std::ranges::find(questions, button, &BindingQuestion::button);
  }
};

BindingRules gamepadBindingRules();
BindingRules keyboardBindingRules();

}  // namespace kablumers
