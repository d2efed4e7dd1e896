/*
 * Draws the kit's health, score and surface displays. The health displays look the player up
 * afresh each time instead of keeping a pointer, so they cope with a room that has none. The
 * health and score displays add their offset to the corner of the view's region and so follow the
 * view.
 */
#include "legacy/kit/displays.h"

#include <fmt/core.h>

#include "foundation/text.h"
#include "legacy/kit/player.h"

namespace kablumers {
namespace {

/// Where the first heart and the bar stand in view 0.
constexpr Point kHealthAt{16, 32};

const KitPlayer* playerIn(const Game& game) { return game.first<KitPlayer>(Kind::oPlayer); }

}  // namespace

void HeartColumn::create() { setDepth(depth::hud); }

void HeartColumn::step() {
  // Without a player the last maximum stays, so the column remains on screen with its hearts
  // empty.
  if (const KitPlayer* player = playerIn(game())) mymaxhp_ = player->maxhp;
}

void HeartColumn::draw(Canvas& canvas) {
  constexpr int kMostHearts = 4;
  constexpr Point kPitch{0, 32};
  const KitPlayer* player = playerIn(game());
  const Point first = game().frameView().region.corner() + kHealthAt;
  for (int heart = 0; heart < std::min(mymaxhp_, kMostHearts); ++heart) {
    // With 2 of 4 hit points, hearts 0 and 1 are full and hearts 2 and 3 are empty.
    canvas.sprite(player && player->hp > heart ? "sHeart" : "sEmptyHeart", first + kPitch * heart);
  }
}

void HealthBar::create() {
  setDepth(depth::hud);
  setPicture("sHealthBar");
}

void HealthBar::step() { moveTo(game().frameView().region.corner() + kHealthAt); }

void HealthBar::draw(Canvas& canvas) {
  constexpr int kFullWidth = 104;
  constexpr Point kInset{2, 2};
  Object::draw(canvas);
  const KitPlayer* player = playerIn(game());
  // This also keeps a maximum of zero out of the division below.
  if (!player || player->hp <= 0 || player->maxhp <= 0) return;
  // The multiplication comes before the division to keep the fraction: 3 of 4 hit points give 104
  // * 3 / 4 = 78.
  canvas.sprite("sHealthReal", position() + kInset,
                {.scale = {kFullWidth * player->hp / player->maxhp, 1}});
}

void ScoreLine::create() {
  setDepth(depth::hud);
  global().points = global().level = 0;
}

void ScoreLine::draw(Canvas& canvas) {
  constexpr Point kEnd{833, 20};
  constexpr Point kShadow{2, 2};
  const Point at = game().frameView().region.corner() + kEnd;
  const auto line = fmt::format("LEVEL {}{:28}SCORE:{:10}", global().level, "", global().points);
  canvas.pen = {.font = fDisplay, .horizontal = HAlign::right, .vertical = VAlign::middle};
  // The backing goes first so that the line itself lies on top of it.
  canvas.textBacking(at + kShadow, line);
  canvas.text(at, line);
}

void SurfaceHolder::draw(Canvas& canvas) {
  constexpr Size kSize{640, 480};
  // The first draw merely makes the surface; it is shown from the second draw on.
  if (surface_) return canvas.surface(*surface_, {});
  surface_ = Surface{.size = kSize};
}

}  // namespace kablumers
