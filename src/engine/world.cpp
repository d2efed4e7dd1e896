/*
 * Drives the whole simulation: step() latches input, runs the instance phases in a fixed order,
 * moves the views, fills the draw list and only then changes room. A goToRoom() request waits in
 * nextRoom_ until changeRoomIfAsked() takes it up, so the instances keep their room for the rest
 * of the step. content_ is held by reference and must outlive the world.
 */
#include "engine/world.h"

#include <stdexcept>

namespace kablumers {

World::World(const Content& content, std::uint64_t seed)
    : sound(content.sounds), random(seed), content_(content), artwork_(content.pictures) {}

void World::step(const InputSnapshot& snapshot) {
  // `speed` is in steps a second, so at 24 each step advances the sound by about 41.7
  // milliseconds.
  sound.advance(1000.0 / speed);
  devices.latch(snapshot);
  instances_.run(Phase::input, &Instance::inputEvents);
  instances_.run(Phase::step, &Instance::step);
  instances_.run(Phase::collide, &Instance::collide);
  instances_.run(Phase::endStep, &Instance::endStep);
  moveViews();
  draw();
  instances_.run(Phase::animate, &Instance::animate);
  instances_.sweep();
  changeRoomIfAsked();
}

void World::moveViews() {
  for (View& view : views) {
    const Instance* target = view.target ? first(*view.target) : nullptr;
    if (target) view.follow(target->position(), room_.size);
  }
}

void World::draw() {
  drawList_.display = display;
  drawList_.views = views;
  drawList_.roomSize = room_.size;
  drawList_.backdrop = backdrop;
  drawList_.room.clear();
  drawList_.overlay.clear();

  std::vector<Box> regions;
  for (const View& view : views) {
    if (view.visible) regions.push_back(view.region);
  }
  Canvas inRoom(drawList_.room, artwork_, pen_);
  Canvas overlay(drawList_.overlay, artwork_, pen_);
  for (Instance* instance : instances_.drawingOrder(regions)) {
    if (!instance->exists() || !instance->visible) continue;
    instance->draw(inRoom);
    instance->drawOverlay(overlay);
  }
}

const RoomSetup& World::roomNamed(std::string_view name) const {
  const RoomSetup* room = findNamed(content_.rooms, name);
  if (!room) throw std::logic_error("no room is named " + std::string(name));
  return *room;
}

void World::goToRoom(std::string_view name) { nextRoom_ = roomNamed(name); }

void World::enterRoom(const RoomSetup& room) {
  nextRoom_ = room;
  changeRoomIfAsked();
}

Instance& World::enterRoomShowing(const RoomSetup& room, Kind kind) {
  Instance& instance = spawn(kind, {});
  instance.persistent = true;
  // This overwrites nextRoom_, which drops any request that create() made in spawn(); `persistent`
  // is set by then, to carry the instance across.
  enterRoom(room);
  instance.persistent = false;
  return instance;
}

void World::changeRoomIfAsked() {
  // A room may send the game on as it starts; such a room is never stepped or seen.
  while (nextRoom_) {
    room_ = nextRoom_->read ? nextRoom_->whole() : std::move(*nextRoom_);
    // Cleared before start() runs, so that a request made by start() survives and brings the loop
    // round again.
    nextRoom_.reset();
    instances_.enterRoom(room_.size);
    resetToRoomSetup();
    if (room_.start) room_.start(*this);
  }
}

void World::resetToRoomSetup() {
  devices.removeTouchKeys();
  display.canvas = room_.canvas;
  display.sideways.reset();
  display.palette = nullptr;
  views = room_.views;
  backdrop = {.colour = room_.backgroundColour};
  if (!room_.background.empty()) backdrop.picture = &artwork_.picture(room_.background);
  speed = kNormalSpeed;
}

Instance& World::spawn(Kind kind, Point at) {
  const ObjectType& type = content_.objects[kind];
  std::shared_ptr<Instance> made = type.make();
  made->world_ = this;
  made->type_ = &type;
  made->position_ = at;
  Instance& instance = instances_.add(std::move(made));
  // Runs last because create() may use the world, type and position set above, and may look itself
  // up among the instances.
  instance.create();
  return instance;
}

Point World::pointer() const {
  const Point at = display.toPorts(devices.pointerOnCanvas());
  // View 1 lies on top and so is asked first. View 0 is used even for a point outside its port,
  // which then maps beyond its region.
  if (views[1].visible && views[1].port.contains(at)) return views[1].toRoom(at);
  constexpr Point kOutsideTheRoom{-1, -1};
  return views[0].visible ? views[0].toRoom(at) : kOutsideTheRoom;
}

}  // namespace kablumers
