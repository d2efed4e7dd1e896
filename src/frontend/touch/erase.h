#pragma once

#include "frontend/touch/options.h"

namespace kablumers {

/// oEraseDataButton: opens the prompt. Every press puts it to sleep for a while, so that no amount
/// of careless tapping erases anything.
class EraseButton : public OrientedButton {
 public:
  void create() override { showOriented("sEraseDataButton"); }
  void inputEvents() override;
  void step() override;

 private:
  int timer_ = 15;  ///< It is asleep until this is below 0.
};

/// oErasePromptButton: erases the progress and starts the game anew.
class EraseConfirmation : public TouchButton {
 public:
  void create() override { show("sErasePromptButton"); }
  void inputEvents() override;
  void step() override;

  bool killme = false;  ///< Its prompt has closed; it still takes the press that closed it.
};

/// oErasePrompt: asks whether to erase, and offers the confirmation only after time for thought.
/// Any press on it closes it.
class ErasePrompt : public TouchButton {
 public:
  void create() override { show("sErasePrompt"); }
  void inputEvents() override;
  void step() override;

 private:
  int timer_ = 45;
  Handle<EraseConfirmation> confirmation_;
};

}  // namespace kablumers
