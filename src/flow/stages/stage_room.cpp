#include "flow/stages/stage_room.h"

#include <memory>

#include "play/hazards/crawler.h"
#include "play/hazards/turret.h"
#include "play/stage_start.h"

namespace kablumers {
namespace {

/// A creature's position is its centre; every other piece's is its top-left corner.
Point positionOf(const StagePiece& piece) {
  const bool creature = isWaitingCreature(piece.kind);
  return piece.area.corner() + (creature ? Point{kPieceSide / 2, kPieceSide / 2} : Point{});
}

/// Where the camera would come to rest on the creature that is picked first.
Point startView(const Stage& stage) {
  View view{.region = Box::at({}, kPlayArea), .border = kPlayAreaCentre};
  for (const CreatureColour colour : kFirstPickOrder) {
    const std::vector<StagePiece> waiting = stage.waiting(colour);
    if (waiting.empty()) continue;
    view.follow(positionOf(waiting.front()), stage.size);
    break;
  }
  return view.region.corner();
}

void tune(Turret& turret, const TurretSetting& setting) {
  turret.interval = setting.interval.value_or(turret.interval);
  turret.timer = setting.timer.value_or(turret.timer);
  turret.zxvel = setting.zxvel.value_or(turret.zxvel);
  turret.zyvel = setting.zyvel.value_or(turret.zyvel);
}

void place(Game& game, const StagePiece& piece) {
  Instance& instance = game.create(piece.kind, positionOf(piece));
  if (!piece.picture.empty()) instance.setPicture(piece.picture);
  if (isTurret(piece.kind)) tune(dynamic_cast<Turret&>(instance), piece.turret);
  if (piece.startsLeft) dynamic_cast<Crawler&>(instance).headLeft();
}

}  // namespace

RoomSetup stageRoom(Stage stage) {
  RoomSetup room = RoomSetup::plain(stage.room, stage.size, kPlayArea);
  for (View& view : room.views) view.moveTo(startView(stage));
  // Rooms are copied whenever they are entered, so the pieces are shared.
  room.start = [shared = std::make_shared<const Stage>(std::move(stage))](World& world) {
    Game& game = Game::of(world);
    for (const StagePiece& piece : shared->pieces) place(game, piece);
    beginStage(game, shared->counts);
  };
  return room;
}

}  // namespace kablumers
