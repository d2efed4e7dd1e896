#include "flow/scene.h"

#include "foundation/input_reader.h"
#include "play/touch_layout.h"

namespace kablumers {

void Scene::create() {
  setUpSceneLayout(game());
  // With no console on show, a touch player would otherwise be unable to leave.
  if (!global().portrait()) addScreenKey(game());
}

void Scene::drawOverlay(Canvas& canvas) { drawConsole(game(), canvas); }

RoomSetup sceneRoom(Room room, std::function<void(Game&)> start) {
  RoomSetup setup = screenRoom(room, kPlayArea, std::move(start));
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
