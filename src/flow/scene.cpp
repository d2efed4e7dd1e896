#include "flow/scene.h"

#include "foundation/input_reader.h"
#include "play/touch_layout.h"

namespace kablumers {

void Scene::create() {
  setUpSceneLayout(game());
  // With no console on show, a touch player would otherwise be unable to leave.
  if (!global().portrait()) {
    game().devices.addTouchKey({Box::at({}, game().display.canvas), touchCode::jump});
  }
}

void Scene::drawOverlay(Canvas& canvas) { drawConsole(game(), canvas); }

RoomSetup sceneRoom(Room room, std::function<void(Game&)> start) {
  RoomSetup setup = screenRoom(room, kPlayArea, [start = std::move(start)](Game& game) {
    // Held sideways, the scene takes the place of the stage before or after it.
    if (game.global.orientation == Orientation::landscape) showPlayViewSideways(game);
    start(game);
  });
  auto& [frameView, playView] = setup.views;
  frameView.visible = false;
  playView.visible = true;
  return setup;
}

RoomSetup sceneRoom(Room room, Kind object) {
  return sceneRoom(room, [object](Game& game) { game.create(object); });
}

void addScreenKey(Game& game) {
  game.devices.addTouchKey({Box::at({}, kPlayArea), touchCode::jump});
}

}  // namespace kablumers
