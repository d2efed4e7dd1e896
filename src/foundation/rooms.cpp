/*
 * Builds the setup of a room whose start callback turns the engine's World back into the Game; the
 * Kind overload delegates to the callback one.
 */
#include "foundation/rooms.h"

#include "foundation/game.h"

namespace kablumers {

RoomSetup screenRoom(Room room, Size canvas, std::function<void(Game&)> start) {
  RoomSetup setup = RoomSetup::plain(nameOf(room), canvas, canvas);
  setup.start = [start = std::move(start)](World& world) { start(Game::of(world)); };
  return setup;
}

RoomSetup screenRoom(Room room, Size canvas, Kind object) {
  return screenRoom(room, canvas, [object](Game& game) { game.create(object); });
}

}  // namespace kablumers
