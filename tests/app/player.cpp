/*
 * Plays the game through taps and key presses and throws as soon as an expected screen fails to
 * come. Waiting means running the game step by step up to a limit, so a stuck game ends in a
 * complaint and not in an endless loop. Clearing a stage goes through the notices first, then the
 * stage's solution script, then the tally.
 */
#include "player.h"

#include <stdexcept>

#include "flow/stages/stage_table.h"
#include "frontend/touch/list_layout.h"
#include "support/solutions.h"

namespace kablumers {
namespace {

constexpr int kPatience = 300;
/// Longer than any screen ignores input when it opens, or takes to scroll.
constexpr int kGlance = 30;

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

void Player::waitFor(Room target) {
  for (int steps = 0; steps < kPatience && !isIn(target); ++steps) run();
  // The room is looked at again because the loop also ends when patience runs out.
  require(isIn(target), "waited for " + std::string(nameOf(target)) + " in " + room().name);
}

void Player::choose(Kind button) {
  waitFor(Room::rNewTitleScreen);
  run(kGlance);
  require(exists(button), "the title lacks " + std::string(content().objects[button].name));
  tapOn(button);
}

void Player::pickFromList(int number) {
  using namespace listLayout;
  // Stage numbers start at 1 and fill the list row by row, so stage 1 lies on the first button
  // itself and stage kColumns + 1 directly below it.
  const Point place =
      kFirstButton + Point{(number - 1) % kColumns * kPitch.x, (number - 1) / kColumns * kPitch.y};
  const auto onCanvas = [&] { return place - frameView().region.corner(); };
  constexpr Box kClearOfTheFrame{0, 320, kWindow.width, 700};
  constexpr Point kMargin{8, 640};
  run(kGlance);
  for (int drags = 0; drags < 20 && !kClearOfTheFrame.contains(onCanvas()); ++drags) {
    hands.touch(0, kMargin);
    run();
    // A stage below the margin point needs the list to move up, so the finger goes 200 up from
    // where it was put down, otherwise 200 down. The place is worked out afresh after each drag
    // because the view has moved.
    tap(kMargin + (onCanvas().y > kMargin.y ? kUp : kDown) * 200);
    run(kGlance);
  }
  // The first tap selects and the second starts, so a stage that is already selected gets one tap
  // only.
  if (global.level != number) tap(onCanvas());
  tap(onCanvas());
}

void Player::passChangeRoom() {
  waitFor(Room::rChangeRoom);
  for (int steps = 0; steps < kPatience && isIn(Room::rChangeRoom); ++steps) {
    run();
    // Without an award and its text there is no notice to read, and the room is simply left to run
    // on.
    if (!exists(Kind::oCoinAwardObject) || texts().empty()) continue;
    notices.push_back(texts().front());
    run();
    tap({360, 280});
  }
}

void Player::arriveAt(StageId stage) {
  passChangeRoom();
  require(room().name == StageTable(content()).roomFor(stage.mode, stage.number),
          "expected " + stage.name() + " but came to " + room().name);
}

void Player::clear(StageId stage) {
  arriveAt(stage);
  drive(*this, solutionScript(stage.name()));
  require(exists(Kind::oWinObject), stage.name() + " was not cleared");
  for (int steps = 0; steps < kPatience && !drawn(" EXPERT CLEAR!"); ++steps) run();
  require(drawn(" EXPERT CLEAR!"), stage.name() + " was no expert clear");
  press('X');
}

void Player::watchEnding(Room ending) {
  passChangeRoom();
  waitFor(ending);
  run(kPatience);
  press('X');
}

}  // namespace kablumers
