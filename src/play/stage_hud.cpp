/*
 * Draws the creature counters and the stage number over the view. drawStageHud walks the colours
 * in index order, gives a slot to each that has a begin count, and puts a symbol and a number in
 * it; the stage box has a fixed place further right. drawPicture stacks up to three layers: the
 * look of the graphics mode, then a shadow layer, then a gem layer. The texts share the canvas
 * pen, whose alignment is changed before the last label.
 */
#include "play/stage_hud.h"

#include "foundation/looks.h"
#include "foundation/text.h"

namespace kablumers {
namespace {

using enum Graphics;

/// An empty name draws nothing.
struct HudPicture {
  // The base layer. The two names below go over it and do not replace it, so shadow needs no entry
  // here.
  Looks looks;
  std::string_view overInShadow;
  std::string_view overInGemMode;
};

// Modes without an entry, such as normal and shadow, use the first name; grass borrows the bit16
// picture.
constexpr HudPicture kRedSymbol{{"sCircleIndicator",
                                 {{winter, "sCircleIndicatorWinter"},
                                  {neon, "sCircleIndicatorNeon"},
                                  {cga, "sCircleIndicatorCGA"},
                                  {cgab, "sCircleIndicatorCGAB"},
                                  {bit1, "sCircleIndicator1bit"},
                                  {bit16, "sCircleIndicator16"},
                                  {grass, "sCircleIndicator16"},
                                  {bit8, "sCircleIndicator8bit"},
                                  {nsx, "sCircleIndicatorMSX"},
                                  {dungeon, "sCircleIndicatorDungeon"}}},
                                "sCircleIndicatorShadow",
                                "sCircleIndicatorGem"};
constexpr HudPicture kGreenSymbol{{"sTriangleIndicator",
                                   {{winter, "sTriangleIndicatorWinter"},
                                    {neon, "sTriangleIndicatorNeon"},
                                    {cga, "sTriangleIndicatorCGA"},
                                    {cgab, "sTriangleIndicatorCGAB"},
                                    {bit1, "sTriangleIndicator1bit"},
                                    {bit16, "sTriangleIndicator16"},
                                    {grass, "sTriangleIndicator16"},
                                    {bit8, "sTriangleIndicator8bit"},
                                    {nsx, "sTriangleIndicatorMSX"},
                                    {dungeon, "sTriangleIndicatorDungeon"}}},
                                  "sTriangleIndicatorShadow",
                                  "sTriangleIndicatorGem"};
constexpr HudPicture kBlueSymbol{{"sSquareIndicator",
                                  {{winter, "sSquareIndicatorWinter"},
                                   {neon, "sSquareIndicatorNeon"},
                                   {cga, "sSquareIndicatorCGA"},
                                   {cgab, "sSquareIndicatorCGAB"},
                                   {bit1, "sSquareIndicator1bit"},
                                   {bit16, "sBlueIndicator16"},
                                   {grass, "sBlueIndicator16"},
                                   {bit8, "sSquareIndicator8bit"},
                                   {nsx, "sSquareIndicatorMSX"},
                                   {dungeon, "sSquareIndicatorDungeon"}}},
                                 "sSquareIndicatorShadow",
                                 "sSquareIndicatorGem"};
// The overlay names are left out and so stay empty: pink and deep blue get no shadow or gem layer.
constexpr HudPicture kPinkSymbol{{"", {{bit16, "sPinkCircleIndicator"}}}};
constexpr HudPicture kDeepBlueSymbol{{"", {{bit16, "sDeepBlueIndicator16"}}}};
// The order must be that of the colour indexes, since drawStageHud uses one index for symbols and
// counts.
constexpr ByColour<HudPicture> kSymbols{kRedSymbol, kPinkSymbol, kGreenSymbol, kBlueSymbol,
                                        kDeepBlueSymbol};

constexpr HudPicture kStageBox{{"sStageBoxer",
                                {{neon, "sStageBoxerNeon"},
                                 {cga, "sStageBoxerCGA"},
                                 {cgab, "sStageBoxerCGAB"},
                                 {bit1, "sStageBoxer1bit"},
                                 {bit16, "sStageBoxer16"},
                                 {grass, "sStageBoxer16"},
                                 {bit8, "sStageBoxer8bit"},
                                 {nsx, "sStageBoxer8bit"},
                                 {dungeon, "sStageBoxer8bit"}}},
                               "sStageBoxerShadow",
                               "sStageBoxerGem"};

void drawPicture(Canvas& canvas, const Globals& global, const HudPicture& picture, Point at) {
  const auto layer = [&](std::string_view name) {
    if (!name.empty()) canvas.sprite(name, at);
  };
  layer(picture.looks[global.gamegraphics]);
  if (global.gamegraphics == shadow) layer(picture.overInShadow);
  // Not an else: in shadow graphics and gem mode the red symbol is sCircleIndicator,
  // sCircleIndicatorShadow and sCircleIndicatorGem, drawn in that order.
  if (global.gamemode == GameMode::gem) layer(picture.overInGemMode);
}

}  // namespace

void drawStageHud(Canvas& canvas, const Globals& global, Point corner, const HudFigures& figures) {
  // Five slots fit: the last starts at 4 * 36 = 144 and its number ends at 184, short of the stage
  // box at 242.
  constexpr Point kSlotPitch{36, 0};
  const bool brightSky = global.gamegraphics == shadow || global.gamegraphics == neon;
  // Right alignment fixes where a number ends, so 9 and 10 finish at the same x.
  canvas.pen = {.font = fDisplay,
                .horizontal = HAlign::right,
                .colour = brightSky ? kBlack : textColour(global)};

  Point slot = corner;
  for (std::size_t colour = 0; colour < kCreatureColourCount; ++colour) {
    // The begin count decides, so a used-up colour still shows 0. Colours not given leave no gap:
    // with red and green only, green is drawn at 36.
    if (figures.beginCounts[colour] <= 0) continue;
    drawPicture(canvas, global, kSymbols[colour], slot + Point{12, 12});
    canvas.text(slot + Point{40, 16}, std::to_string(figures.counters[colour]));
    slot = slot + kSlotPitch;
  }

  drawPicture(canvas, global, kStageBox, corner + Point{242, 12});
  canvas.text(corner + Point{304, 16}, std::to_string(figures.level));
  // Changed only after the numbers, which need the right alignment.
  canvas.pen.horizontal = HAlign::left;
  canvas.text(corner + Point{246, 16}, "STAGE ");
}

}  // namespace kablumers
