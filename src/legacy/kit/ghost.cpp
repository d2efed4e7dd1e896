/*
 * Moves the ghost by the arrow keys, starts a search toward the cursor on request, and outlines
 * the ghost while it is selected.
 */
#include "legacy/kit/ghost.h"

#include "legacy/builder/placement.h"

namespace kablumers {

void Ghost::step() {
  constexpr int kSpeed = 3;
  constexpr std::array<std::pair<int, Point>, 4> kArrows{
      {{key::up, kUp}, {key::down, kDown}, {key::left, kLeft}, {key::right, kRight}}};
  // Reading the flag also clears it, so one request orders one journey.
  if (std::exchange(rightclickaction, false)) orderJourney();
  // Each held key is applied in turn, so two of them give a diagonal.
  for (const auto& [code, way] : kArrows) {
    if (!devices().keyHeld(code)) continue;
    slide(way, kSpeed);
    if (way.x != 0) setPicture(way == kLeft ? "sGhostPlayerLeft" : "sGhostPlayerRight");
  }
}

void Ghost::orderJourney() {
  const Instance* cursor = game().first(Kind::oCursor);
  if (!cursor) return;
  auto& search = game().create<Pathfinder>(Kind::oPathfinder, position());
  search.dest = cursor->position();
  search.present = position();
  search.grandfather = search.father = Handle<>(*this);
}

void Ghost::draw(Canvas& canvas) {
  Object::draw(canvas);
  const auto* cursor = game().first<BuilderCursor>(Kind::oCursor);
  if (!cursor || cursor->inst.get() != this) return;
  // The rim starts two pixels outside the position: at (100, 100) it covers 98 to 134 both ways,
  // and the last row and column lie at `bottom() - 1` and `right() - 1`.
  const Box rim = Box::at(position() - Point{2, 2}, {37, 37});
  canvas.pen = {};
  for (const int top : {rim.top, rim.bottom() - 1}) canvas.rectangle({rim.left, top, rim.width, 1});
  for (const int left : {rim.left, rim.right() - 1}) {
    canvas.rectangle({left, rim.top, 1, rim.height});
  }
}

}  // namespace kablumers
