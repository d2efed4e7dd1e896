/*
 * Walks through the questions by alternating between looking for a code and judging it, with a
 * short hold between. Accepted codes go straight into the global bindings; the save file gets them
 * only when no question is left.
 */
#include "frontend/keyboard/binding_screen.h"

#include "foundation/input_reader.h"
#include "foundation/save/settings.h"

namespace kablumers {

void BindingScreen::create() {
  setting::music.load(game());
  setting::controls.load(game());
  rules_.prepare(game().openSave(), global().bindings);
  // It reads the devices itself; this is for the old joystick's switches, which it resets.
  scrInputCreation(game());
}

Binding& BindingScreen::bindingOf(std::size_t question) const {
  return global().bindings[rules_.questions[question].button];
}

// With a hold of 2, a code found on step 2 is judged on step 4, and if accepted, step 6 looks
// again. After a refusal the hold is already used up, so the very next step looks.
void BindingScreen::step() {
  ++age_;
  while (majorset_ < rules_.questions.size() && !bindingOf(majorset_).inuse) ++majorset_;
  // Returning before shown_ is updated keeps shown_ a valid index for drawing.
  if (majorset_ == rules_.questions.size()) return finish();
  shown_ = majorset_;
  if (--hold_ > 0) return;
  if (!testkey_) return look();
  judge(*testkey_);
  testkey_.reset();
}

void BindingScreen::look() {
  for (const int code : rules_.codes) {
    if (rules_.offered(devices(), code)) testkey_ = code;
  }
  if (testkey_) hold_ = kHoldBuffer;
}

void BindingScreen::judge(int code) {
  if (takenEarlier(code)) return game().playEffect(Effect::sndBreak);
  bindingOf(majorset_).*rules_.binding = code;
  ++majorset_;
  hold_ = kHoldBuffer;
  game().playEffect(Effect::sndCoin);
}

bool BindingScreen::takenEarlier(int code) const {
  // Only earlier questions count. A code still held by a later action may be taken, since that
  // action has its own turn to come.
  for (std::size_t earlier = 0; earlier < majorset_; ++earlier) {
    const Binding& other = bindingOf(earlier);
    if (other.*rules_.binding == code && (other.inuse || rules_.idleActionsBlock)) return true;
  }
  return false;
}

void BindingScreen::finish() {
  for (TitleMenu* menu : game().all<TitleMenu>(Kind::titleMenu)) release(*menu);
  // The lines below still use this object's rules, so they rely on destroy() not ending its life
  // at once.
  destroy();
  IniFile file = game().openSave();
  // Every button is written, so a skipped action saves the code it already had.
  for (const Button button : kButtons) {
    file.write(rules_.saveKey(button), global().bindings[button].*rules_.binding);
  }
}

void BindingScreen::draw(Canvas& canvas) {
  if (age_ < rules_.blankSteps) return;
  canvas.pen = centredPen(global(), VAlign::top);
  drawQuestion(canvas, raisedForLanguage(global(), kQuestionAt));
}

void BindingScreen::drawQuestion(Canvas& canvas, Point at) const {
  const BindingQuestion& question = rules_.questions[shown_];
  canvas.text(at, rules_.prompt.in(global()));
  // All texts start at the same point and '#' breaks the line: the prompt fills lines one and two,
  // the label stands on line four and the hint on line seven.
  canvas.text(at, std::string("###").append(question.label.in(global())));
  const std::string caption(rules_.hintCaption.in(global()));
  if (caption.empty()) return;
  canvas.text(at, "######(" + caption + ": " + std::string(question.hint) + ")");
}

}  // namespace kablumers
