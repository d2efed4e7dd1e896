#include "legacy/builder/builder.h"

#include "legacy/builder/placement.h"
#include "legacy/builder/test_pieces.h"
#include "play/stage_start.h"

namespace kablumers {
namespace {

constexpr int kStageNumber = 50;
/// Red, pink, green, blue and deep blue.
constexpr ByColour<int> kTestTeam{20, 0, 20, 20, 0};

/// Four play areas, all of which are in sight while editing.
RoomSetup buildingRoom() {
  constexpr Size kSize{2 * kPlayArea.width, 2 * kPlayArea.height};
  RoomSetup room = screenRoom(Room::rBuildingRoom, kSize, [](Game& game) {
    game.create(Kind::oBuildingRoomObject);
    game.create(Kind::oCursor);
    setBeginCounts(game.global, {20, 0, 5, 10, 0});
  });
  room.background = "sBuildingSheet";
  room.views[0].visible = false;
  room.views[1].visible = true;
  return room;
}

void setDummies(const Game& game, PlacementDummy::Mode mode) {
  for (auto* dummy : game.all<PlacementDummy>(Kind::oBuildingBlockObjects)) dummy->mode = mode;
}

}  // namespace

void StageBuilder::create() { global().level = kStageNumber; }

void StageBuilder::inputEvents() {
  if (!testing_ && devices().keyPressed('O')) return startTestPlay();
  if (testing_ && devices().keyPressed(kEndTestPlayKey)) returnToEditing();
}

void StageBuilder::startTestPlay() {
  if (!game().exists(Kind::oDummyStartingPanel) && !game().exists(Kind::oDummyParent)) return;
  // The green creature outlives its test play, and would keep the camera from the new team.
  removeAll(Kind::oGreenPlayer);
  game().frameView().visible = true;
  game().playView().visible = false;
  setDummies(game(), PlacementDummy::Mode::makePiece);
  beginStage(game(), kTestTeam, position());
  testing_ = true;
}

void StageBuilder::returnToEditing() {
  removeAll(Kind::oKablumerGameController);
  removeAll(Kind::oPauseController);
  restoreEditingLayout();
  setDummies(game(), PlacementDummy::Mode::editing);
  testing_ = false;
}

/// Takes back what the stage controller and the pause have set up, so that the mouse reaches the
/// whole room again.
void StageBuilder::restoreEditingLayout() {
  game().resetToRoomSetup();
  game().frameView().visible = false;
  game().playView().visible = true;
}

void StageBuilder::removeAll(Kind family) {
  for (Instance* instance : game().all(family)) instance->destroy();
}

void addBuilder(Content& content) {
  content.addRoom(buildingRoom());
  content.objects.add<Kind::oBuildingRoomObject, StageBuilder>();
  addPlacement(content.objects);
  addTestPieces(content.objects);
}

}  // namespace kablumers
