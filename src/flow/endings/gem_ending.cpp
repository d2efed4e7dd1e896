/*
 * Sets up and runs a tall ending scene. gemEndingRoom() starts the view at the bottom and creates
 * the walkers; GemEnding waits for the red one to arrive, counts steps from there, bursts the gems
 * at 10 and lets the view climb from 35.
 */
#include "flow/endings/gem_ending.h"

#include "flow/endings/gem_figures.h"
#include "flow/endings/star_field.h"
#include "foundation/music.h"
#include "foundation/text.h"

namespace kablumers {
namespace {

constexpr Size kRoom{kPlayArea.width, 640};
constexpr int kGround = 608;
constexpr int kStars = 180;
constexpr int kLowestStars = 388;

// In steps after the red walker's arrival.
constexpr int kBurstStep = 10;
constexpr int kClimbStep = kBurstStep + 25;

constexpr int kClimbSpeed = 3;
constexpr int kClimbEnd = 4;

}  // namespace

void GemEnding::create() {
  input_ = maskedInput(game());
  setPicture("sGemEndGround");
  stopTracks(game(), tracksUpTo(Track::mBGM10));
  startTrack(game(), Track::mBGM10);
  scatterStars(game(), kStars, kLowestStars);
}

void GemEnding::step() {
  scrMasterControlScript(game(), input_);
  feedStarField(game(), true);
  // Stands before the early return below, so a press leaves the scene even while the walkers are
  // on their way.
  if (input_.confirmed() || input_.z.press) game().goTo(Room::rRoomWrapUp);

  const auto* red = game().first<Walker>(Kind::oRedGoblin);
  if (!red || !red->arrived()) return;
  if (++stepsSinceArrival_ == kBurstStep) burst();
  Box& view = game().playView().region;
  // Moves of 3 while the top is above 4 end at 2, 3 or 4, so the climb never passes the room's
  // top.
  if (stepsSinceArrival_ >= kClimbStep && view.top > kClimbEnd) view.top -= kClimbSpeed;
}

void GemEnding::burst() {
  constexpr int kGems = 36;
  constexpr Box kSource{148, 572, 12, 48};
  for (int gem = 0; gem < kGems; ++gem) {
    // The braces fix the order, x before y, so the same seed deals its numbers the same way;
    // function arguments in parentheses would have no set order.
    game().create(Kind::oFakeGem, {game().random.whole(kSource.left, kSource.right() - 1),
                                   game().random.whole(kSource.top, kSource.bottom() - 1)});
  }
}

void GemEndPicture::create() {
  Scene::create();
  setPicture(Phrase{"sGemEnd", "sGemEndJ"}.in(global()));
}

RoomSetup gemEndingRoom() {
  RoomSetup room = sceneRoom(Room::rEndGems, [](Game& game) {
    constexpr int kWalkerY = kGround - 8;
    game.playView().moveTo({0, kRoom.height - kPlayArea.height});
    game.create(Kind::oGemEndGame, {0, kGround});
    game.create(Kind::oThe_End_Gems);
    // They are equally far from their places, so they arrive together.
    game.create(Kind::oRedGoblin, {-24, kWalkerY});
    game.create(Kind::oGreenGoblin, {368, kWalkerY});
    game.create(Kind::oBlueGoblin, {-76, kWalkerY});
  });
  room.size = kRoom;
  room.background = "sGemEndNight";
  return room;
}

}  // namespace kablumers
