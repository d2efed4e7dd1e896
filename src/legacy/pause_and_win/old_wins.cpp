/*
 * Runs two stage-clear sequences, each advanced by its step() and shown by its draw(). WinSketch
 * is a state machine: create() counts the creatures left and judges the result, aim() plans a pan,
 * pan() moves the frame view along it, and tally() runs a clock that drawTally() turns into text
 * and a row of figures. PlainWin raises the level at once, waits, then notes the progress or sets
 * the practice level, depending on the game mode.
 */
#include "legacy/pause_and_win/old_wins.h"

#include "flow/clear/clear_tally.h"
#include "flow/dispatch.h"
#include "foundation/depths.h"
#include "foundation/save/progress.h"
#include "foundation/text.h"
#include "legacy/progress_counter.h"
#include "play/creatures/creature_looks.h"

namespace kablumers {
namespace {

/// How far from its start the sketch's pan ends, wherever the goal is.
constexpr Point kPanReach{144, 48};
// The value of timer_ at which the figures begin to appear.
constexpr int kFiguresDue = 18;
// Past this value of timer_ Enter leaves the tally; by then the last line, due at 34, is showing.
constexpr int kTallyComplete = 36;

// Leaves its own pen on the canvas, so a caller that draws more text has to set the pen again.
void drawHeadline(Canvas& canvas, Point at, std::string_view text) {
  canvas.pen = {.font = fDisplay, .horizontal = HAlign::centre, .vertical = VAlign::middle};
  outlinetext(canvas, kWhite, 1, at, text);
}

}  // namespace

void WinSketch::create() {
  input_ = maskedInput(game());
  setDepth(depth::notice);
  setPicture("sWinPennant");
  animationSpeed = 0.25;

  for (const CreatureColour colour : creaturesLeft(game())) {
    ++remaining_;
    // These two colours count as remaining but get no figure, so figures_ may be shorter than
    // remaining_.
    if (colour == CreatureColour::pink || colour == CreatureColour::deepBlue) continue;
    figures_.push_back(defaultCreaturePicture(colour));
  }
  const StageId stage = currentStage(global());
  const int record = StageProgress::read(game().openSave(), stage.mode, stage.number).record;
  results_.partest = expertTargetOf(stage);
  // Equalling the record is not a new one, but equalling the target is a hit: with both at 5, five
  // creatures left give only the expert clear.
  results_.newrecordset = remaining_ > record;
  results_.parhit = remaining_ >= results_.partest;
}

void WinSketch::step() {
  constexpr Point kPlaceOnGoal{16, 0};
  scrMasterControlScript(game(), input_);
  // These are separate tests, not a chain of else, so one step can pass through several states:
  // the step that aims also makes the first move, and the one that ends the pan begins the tally.
  if (state_ == State::aiming) aim();
  if (state_ == State::panning) pan();
  if (const Instance* goal = game().first(Kind::oTarget)) moveTo(goal->position() + kPlaceOnGoal);
  if (state_ == State::tallying) tally();
}

void WinSketch::aim() {
  constexpr int kNear = 128;
  constexpr int kFar = 256;
  constexpr int kMovesPerRange = 4;
  game().frameView().target.reset();
  panStart_ = game().frameView().region.corner();
  const Point offset = panStart_ + kPanReach - position();
  panWay_ = {std::abs(offset.x), std::abs(offset.y)};
  const int distance = panWay_.x + panWay_.y;
  // The horizontal and vertical ways added together choose 4, 8 or 12 moves. A way of 160 by 0 is
  // over 128 but not over 256, which gives 4 * (1 + 1 + 0) = 8.
  newtimer_ = totaltestframes_ = kMovesPerRange * (1 + (distance > kNear) + (distance > kFar));
  state_ = State::panning;
}

void WinSketch::pan() {
  // Multiplies by the moves made before dividing by their total, so that rounding does not build
  // up. A way of 160 in 8 moves gives 20, 40 and so on up to 160.
  const Point way = panWay_ * (totaltestframes_ - --newtimer_);
  game().frameView().moveTo(panStart_ + Point{way.x / totaltestframes_, way.y / totaltestframes_});
  if (newtimer_ == 0 || input_.confirmed()) state_ = State::tallying;
}

void WinSketch::tally() {
  // Sets the fixed end on every step of the tally, whatever way was measured and even if the pan
  // was cut short.
  game().frameView().moveTo(panStart_ + kPanReach);
  ++timer_;
  // Tested before a confirmation below sets the clock to 36, so Enter cannot use that jump until
  // the next step, when the clock reads 37.
  if (input_.x.press || (input_.enter.press && timer_ > kTallyComplete)) {
    ++global().level;
    game().goTo(Room::rChangeRoom);
  }
  if (input_.confirmed()) {
    timer_ = kTallyComplete;
    countdown_ = figures_.size();
  }
  // Shows one more figure a step and holds the clock back until the last. With three figures
  // timer_ reaches 18, falls back to 17 twice, and stays at 18 when the third appears. Without
  // figures the clock is never held.
  const bool counting = timer_ >= kFiguresDue && countdown_ < figures_.size();
  if (counting && ++countdown_ < figures_.size()) --timer_;
}

void WinSketch::draw(Canvas& canvas) {
  // Text placed from the view's corner keeps its place on the screen while the view pans.
  const Point corner = game().frameView().region.corner();
  Object::draw(canvas);
  if (state_ == State::tallying) drawTally(canvas, corner);
  canvas.pen = {.font = fDisplay};
  canvas.text(corner + Point{300, 200}, std::to_string(newtimer_));
  canvas.text(corner + Point{300, 220}, std::to_string(indexOf(state_)));
}

void WinSketch::drawTally(Canvas& canvas, Point corner) const {
  struct Line {
    bool shown;
    Point at;
    std::string text;
  };
  const auto lines = std::to_array<Line>({
      {timer_ >= 12 && timer_ < 22, {64, 136}, "REMAINING:"},
      {timer_ >= 22, {64, 136}, "REMAINING: " + std::to_string(remaining_)},
      {timer_ >= 26 && results_.newrecordset, {80, 172}, "NEW RECORD SET!"},
      {timer_ >= 30, {64, 212}, "EXPERT TARGET: " + std::to_string(results_.partest)},
      {timer_ >= 34 && results_.parhit, {80, 224}, "EXPERT CLEAR!"},
  });
  constexpr Point kFirstFigure{80, 160};
  constexpr Point kDrawInterval{8, 0};

  drawHeadline(canvas, corner + Point{160, 112}, "STAGE CLEARED!");
  canvas.pen = {.font = fDisplay};
  for (const Line& line : lines) {
    if (line.shown) canvas.text(corner + line.at, line.text);
  }
  // countdown_ never exceeds the number of figures, as first() requires.
  for (int index = 0; const std::string_view figure : std::span(figures_).first(countdown_)) {
    canvas.sprite(figure, corner + kFirstFigure + kDrawInterval * index++);
  }
}

void PlainWin::create() {
  setDepth(depth::notice);
  ++global().level;
}

void PlainWin::step() {
  // The first 36 steps only count down, from 35 to 0; the 37th acts.
  if (--timer_ >= 0) return;
  // create() has already raised the level, so the stage just cleared is one below it.
  const int cleared = global().level - 1;
  if (global().gamemode == GameMode::normal) {
    IniFile file = game().openSave();
    // Clearing an earlier stage again does not lower the counter. Since reading gives at least 1,
    // clearing stage 1 writes nothing.
    if (cleared > readProgressCounter(file)) writeProgressCounter(file, cleared, game().random);
    game().goTo(Room::rChangeRoom);
  } else if (global().gamemode == GameMode::practice) {
    global().levelset = cleared;
    game().goTo(Room::rLevelSelect);
  }
}

void PlainWin::draw(Canvas& canvas) {
  drawHeadline(canvas, game().frameView().region.corner() + kPlayAreaCentre, "LEVEL CLEARED");
}

}  // namespace kablumers
