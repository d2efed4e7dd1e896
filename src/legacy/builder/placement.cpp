/*
 * Lets the builder pick a tool by key and paint its dummy onto an 8-pixel grid with the mouse.
 * Registration binds each dummy kind to its kTools entry, so one class serves the whole table.
 * When StageBuilder sets makePiece, a dummy creates its piece once and hides, ready to reappear
 * for editing.
 */
#include "legacy/builder/placement.h"

#include "foundation/depths.h"
#include "legacy/builder/tools.h"

namespace kablumers {
namespace {

// PlacementDummy keeps a reference to its entry, which holds because kTools has static storage.
template <std::size_t... Index>
void addDummies(ObjectRegistry& objects, std::index_sequence<Index...> /*tools*/) {
  (objects.add<kTools[Index].dummy, PlacementDummy>({Kind::oBuildingBlockObjects}, &kTools[Index]),
   ...);
}

}  // namespace

void BuilderCursor::create() {
  setDepth(depth::notice);
  setPicture("sCursor");
}

void BuilderCursor::inputEvents() {
  if (devices().keyPressed('M')) visible = !visible;
  if (visible && devices().mouseHeld()) game().create(kTools[selection_].dummy, cell());
}

void BuilderCursor::step() {
  constexpr int kCount = kTools.size();
  moveTo(game().pointer());
  const int turn = int{devices().keyPressed('D')} - int{devices().keyPressed('A')};
  // Adding kCount keeps the remainder from going negative: with six tools, A on tool 0 gives (0 -
  // 1 + 6) % 6 = 5.
  selection_ = (selection_ + turn + kCount) % kCount;
}

Point BuilderCursor::cell() const {
  constexpr int kGrid = 8;
  const Point mouse = game().pointer();
  return Point{floorDiv(mouse.x, kGrid), floorDiv(mouse.y, kGrid)} * kGrid;
}

void BuilderCursor::draw(Canvas& canvas) {
  canvas.sprite(kTools[selection_].look.plain, cell(), {.alpha = 0.75});
  Object::draw(canvas);
}

void PlacementDummy::create() {
  setDepth(depth::terrain);
  setPicture(tool_.look.in(game()));
  setMask(Box::at({}, picture()->size));
  animationSpeed = 0;
}

void PlacementDummy::inputEvents() {
  if (pointerPressed(MouseButton::right)) destroy();
}

void PlacementDummy::step() {
  // Moving on to pieceMade keeps the next step from creating a second piece.
  if (mode == Mode::makePiece) {
    game().create(tool_.piece, position());
    mode = Mode::pieceMade;
  }
  visible = mode == Mode::editing;
}

void addPlacement(ObjectRegistry& objects) {
  objects.add<Kind::oCursor, BuilderCursor>();
  objects.add<Kind::oBuildingBlockObjects, Object>();
  addDummies(objects, std::make_index_sequence<kTools.size()>());
}

}  // namespace kablumers
