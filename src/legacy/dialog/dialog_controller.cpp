/*
 * Plays a numbered dialog in a speech box near its speaker. begin() only notes the request; step()
 * opens it at page 1, types the text, turns the pages and closes after the last one. endStep()
 * then fits the box into the view and closes the dialog if the listener is too far from the
 * speaker. The pages are looked up again in each running step, so sequence_ has to stay set until
 * close().
 */
#include "legacy/dialog/dialog_controller.h"

#include "foundation/depths.h"
#include "foundation/text.h"
#include "legacy/dialog/pages.h"
#include "play/creatures/active_creature.h"

namespace kablumers {

void DialogController::create() { setDepth(depth::notice); }

void DialogController::begin(int sequence, Instance& speaker, int speakerHeight) {
  sequence_ = sequence;
  talkid_ = speaker;
  talkheight_ = speakerHeight;
  start_ = Start::requested;
}

void DialogController::step() {
  constexpr int kBlinkSteps = 6;
  if (start_ == Start::requested) {
    start_ = Start::running;
    state_ = 1;
    flash_ = true;
  }
  if (running()) scrMasterDialog();
  // Checked after the typing, so turning past the last page closes the dialog in the same step. A
  // sequence without pages ends here too, since state_ 1 is above nostates_ 0.
  if (state_ > nostates_) close();
  // From 6 the timer runs down to -5 and then jumps back to 6: six steps with the marker, six
  // without.
  if (--triangletimer_ <= -kBlinkSteps) triangletimer_ = kBlinkSteps;
  if (talkid_) talk_ = talkid_->position();
}

void DialogController::scrMasterDialog() {
  const auto pages = pagesOfDialog(sequence_);
  nostates_ = static_cast<int>(pages.size());
  if (pages.empty()) return;
  if (std::exchange(flash_, false)) copystringPos_ = 0;
  // drawBox() reads this view after `pages` is gone, so the text itself must outlive the call.
  dstring_ = pages[state_ - 1];
  scr_standarddialogend();
}

void DialogController::scr_standarddialogend() {
  constexpr double kTypingSpeed = 1.5;
  constexpr double kHurriedSpeed = 10;
  constexpr int kWaitSteps = 2;
  const auto* reader = game().first<ActiveCreature>(Kind::oPlayerParent);
  if (!reader) return;
  const InputFlags& input = reader->input();
  const auto length = static_cast<double>(dstring_.size());

  // The minimum lands exactly on the length, which lets the next test compare doubles with ==. A
  // page of 30 characters takes 20 steps, or 3 with the v button held.
  copystringPos_ =
      std::min(copystringPos_ + (input.v.check ? kHurriedSpeed : kTypingSpeed), length);
  if (copystringPos_ == length && wait_ == 0 && (input.down.press || input.c.press)) {
    ++state_;
    flash_ = true;
  }
  // After down has filled a page, neither button can turn it in the next two steps; the third is
  // the first that can. This keeps one press from both filling and turning.
  if (wait_ > 0) --wait_;
  if (wait_ == 0 && input.down.press) {
    copystringPos_ = length;
    wait_ = kWaitSteps;
  }
}

// pause_ is left alone, so a lock outlasts the dialog until scr_dialogunlock() lifts it.
void DialogController::close() {
  start_ = Start::idle;
  state_ = nostates_ = sequence_ = 0;
}

void DialogController::endStep() {
  constexpr Point kEarshot{460, 280};
  placeBox(game().frameView().region);
  if (const Instance* listener = game().first(Kind::oPlayer)) {
    const Point distance = listener->position() - talk_;
    if (std::abs(distance.x) > kEarshot.x || std::abs(distance.y) > kEarshot.y) close();
  }
}

void DialogController::placeBox(const Box& view) {
  constexpr int kSideMargin = 10;
  constexpr int kAboveSpeaker = 90;
  constexpr int kBelowSpeaker = 12;
  constexpr int kNearBottom = 32;
  constexpr int kBottomMargin = 20;

  box_.left = talk_.x - kSideMargin;
  if (box_.left < view.left + kSideMargin) {
    box_.left = view.left + kSideMargin;
  } else if (box_.right() > view.right()) {
    // With the view's right edge at 640 and the speaker at 500, the box would end at 790, so its
    // left side moves to 640 - 10 - 300 = 330.
    box_.left = view.right() - kSideMargin - box_.width;
  }
  // The box is 76 high, so a top 90 above the speaker leaves a gap of 14 for the pointer.
  above_ = talk_.y - kAboveSpeaker >= view.top;
  box_.top = above_ ? talk_.y - kAboveSpeaker : talk_.y + talkheight_ + kBelowSpeaker;
  if (box_.bottom() > view.bottom() - kNearBottom) {
    box_.top = view.bottom() - kBottomMargin - box_.height;
  }
}

void DialogController::scr_dialoglock() {
  game().instances().deactivateAllBut(*this);
  pause_ = true;
}

void DialogController::scr_dialogunlock() {
  game().instances().activateAll();
  pause_ = false;
}

void DialogController::draw(Canvas& canvas) {
  if (pause_) canvas.sprite(pauseback, game().frameView().region.corner());
  if (running()) drawBox(canvas);
}

void DialogController::drawBox(Canvas& canvas) const {
  constexpr Colour kRed{255, 0, 0};
  constexpr Point kPointerWidth{52, 0};
  constexpr Point kTextInset{6, 6};

  canvas.pen = {.font = fDisplay};
  const Point pointerTip = talk_ + Point{16, above_ ? 1 : 1 + talkheight_};
  const Point pointerBase = box_.corner() + Point{0, above_ ? 60 : 16};
  // Drawn before the box, which then lies over the pointer's base.
  canvas.triangle(pointerTip, pointerBase, pointerBase + kPointerWidth);
  canvas.rectangle(box_);

  // The cast drops the fraction, so a count of 4.5 shows four characters.
  const auto copystring = dstring_.substr(0, static_cast<std::size_t>(copystringPos_));
  canvas.pen.colour = kBlack;
  canvas.text(box_.corner() + kTextInset, copystring);

  if (copystring == dstring_ && state_ < nostates_ && triangletimer_ > 0) {
    const Point end{box_.right(), box_.bottom()};
    canvas.pen.colour = kRed;
    canvas.triangle(end - Point{7, 10}, end - Point{3, 10}, end - Point{5, 6});
  }
  canvas.pen.colour = kWhite;  // For whoever draws on with the pen as it is.
}

}  // namespace kablumers
