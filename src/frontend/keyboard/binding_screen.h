#pragma once

#include <optional>

#include "frontend/keyboard/binding_rules.h"
#include "frontend/keyboard/title_menu.h"

namespace kablumers {

/// oKeyboardSetup and oJoystickSetup: asks for a code for each action in use, then saves them all
/// and gives the title menu back. There is no way out before that.
class BindingScreen : public Object {
 public:
  explicit BindingScreen(BindingRules rules) : rules_(std::move(rules)) {}

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 protected:
  static constexpr Point kQuestionAt{160, 104};

  virtual void release(TitleMenu& menu) const { menu.suspension = menu.glory = false; }
  /// Draws with the pen as it is.
  void drawQuestion(Canvas& canvas, Point at) const;

 private:
  /// Steps from taking a code to judging it, and from accepting one to looking for the next.
  static constexpr int kHoldBuffer = 2;

  Binding& bindingOf(std::size_t question) const;
  void look();
  void judge(int code);
  bool takenEarlier(int code) const;
  void finish();

  BindingRules rules_;
  std::size_t majorset_ = 0;    ///< The question being asked.
  std::size_t shown_ = 0;       ///< The question on the screen, which follows a step later.
  std::optional<int> testkey_;  ///< The code that waits to be judged.
  int hold_ = kHoldBuffer;      ///< Steps until it next looks or judges.
  int age_ = 0;
};

}  // namespace kablumers
