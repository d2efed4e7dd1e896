#pragma once

#include "foundation/object.h"

namespace kablumers {

/// The object that puts a room other than a stage on the console's screen, in portrait.
class Scene : public Object {
 public:
  void create() override;
  void drawOverlay(Canvas& canvas) override;
};

/// A room for a Scene. Its play view fills the canvas unless the console shows it, or, held
/// sideways, it is shown where a stage shows its own.
RoomSetup sceneRoom(Room room, std::function<void(Game&)> start);
/// The same with one placed object, at its origin.
RoomSetup sceneRoom(Room room, Kind object);

/// Lets a tap on a canvas of the play area's size count as JUMP.
void addScreenKey(Game& game);

}  // namespace kablumers
