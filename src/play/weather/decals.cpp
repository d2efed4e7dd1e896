/*
 * Covers the tops of solid ground with small pictures. layDecals() scans the room cell by cell and
 * creates them; a decal then settles or removes itself, and in its steps keeps hold of a solid
 * beneath it.
 */
#include "play/weather/decals.h"

#include "foundation/depths.h"

namespace kablumers {
namespace {

constexpr int kCell = 8;
constexpr Box kMask{0, 0, kCell, kCell / 2};

bool isTopSurface(const Game& game, Point cell) {
  // For a cell at (40, 160) the strip from y 156 to 160 must be empty and the one from 160 to 164
  // must hold a solid.
  const Population& pieces = game.instances();
  return cell.y != 0 && !pieces.anyIn(kMask + cell + kUp * kMask.height, Kind::oSolidParent) &&
         pieces.anyIn(kMask + cell, Kind::oSolidParent);
}

}  // namespace

void Decal::create() {
  setMask(kMask);
  setDepth(depth::decal);
  setPicture(kind() == Kind::oGrassImage ? "sGrassImage" : "sSnowImage");
  frame = game().random.real(100);
  if (kind() != Kind::oSnowImageSpecial && !settle()) destroy();
}

bool Decal::settle() {
  if (!isTopSurface(game(), position()) || touches(Kind::oTurretBlasterTop)) return false;
  if (touches(Kind::oRedButton)) moveBy(kDown * kCell);
  if (touches(Kind::oRedLazerBottom)) moveBy(kDown * 2 * kCell);
  if (touches(Kind::oRedSwitch)) return false;
  return kind() != Kind::oGrassImage ||
         !(touches(Kind::oBigSteelBlock) || touches(Kind::oSteelBlock));
}

void Decal::step() {
  if (support_) return;  // Solids never move.
  // Reached at first and again when the support is gone, so another solid in the box can take its
  // place.
  const auto solids = game().instances().allIn(box(), Kind::oSolid);
  if (solids.empty()) return destroy();
  support_ = *solids.front();
}

void layDecals(Game& game, Kind decal, int left) {
  const Size room = game.room().size;
  for (int row = 0; row < room.height / kCell; ++row) {
    for (int column = 0; column < room.width / kCell; ++column) {
      const Point cell{left + column * kCell, row * kCell};
      if (isTopSurface(game, cell)) game.create(decal, cell);
    }
  }
}

}  // namespace kablumers
