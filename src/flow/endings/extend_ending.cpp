/*
 * Runs the closing screen on two counters: steps_ fades the text in and bars early presses, and
 * whiteSteps_, zero until a press, fades to white and then leaves.
 */
#include "flow/endings/extend_ending.h"

#include "foundation/music.h"
#include "foundation/text.h"

namespace kablumers {
namespace {

struct Line {
  int lastHiddenStep;
  Phrase words;
};

constexpr std::array<Line, 2> kLines{
    {{10, {"THE END##", "おわり##"}}, {35, {"#####THANK YOU#FOR PLAYING", "####ありがとう"}}}};
constexpr double kStepsToFadeIn = 20;
constexpr int kFirstStepForAPress = 54;
constexpr double kStepsToWhite = 40;
constexpr int kStepsToLeave = 44;

}  // namespace

void ExtendEnding::create() {
  Scene::create();
  input_ = maskedInput(game());
  startTrack(game(), Track::mBGM10);
}

void ExtendEnding::step() {
  scrMasterControlScript(game(), input_);
  ++steps_;
  // Once a press has made whiteSteps_ 1, this block is skipped, so the sound plays once and
  // further presses change nothing.
  if (whiteSteps_ == 0) {
    if (steps_ < kFirstStepForAPress || !(input_.confirmed() || input_.z.press)) return;
    game().playEffect(Effect::sndRising);
  }
  if (++whiteSteps_ == kStepsToLeave) game().goTo(Room::rKablumersExtendMenu);
}

void ExtendEnding::draw(Canvas& canvas) {
  canvas.pen = centredPen(global());
  canvas.pen.colour = kBlack;
  for (const Line& line : kLines) {
    // For the first line, step 20 gives (20 - 10) / 20 = 0.5; the second line reaches 1 at step
    // 55.
    canvas.pen.alpha = (steps_ - line.lastHiddenStep) / kStepsToFadeIn;
    canvas.text(kPlayAreaCentre, line.words.in(global()));
  }
  canvas.pen = {.alpha = whiteSteps_ / kStepsToWhite};
  canvas.rectangle(Box::at({}, kPlayArea));
  canvas.pen.alpha = 1;
}

}  // namespace kablumers
