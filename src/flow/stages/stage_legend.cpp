/*
 * Holds the two tables that tie what a stage file says to kinds of pieces: symbols for the picture
 * and keys for the header. The picture reader walks the legend in order and takes whole shapes out
 * of the picture, while the checks use it backwards, through symbolOf, to name a symbol in an
 * error. Both tables are static, so the spans handed out stay valid.
 */
#include "flow/stages/stage_legend.h"

namespace kablumers {

std::span<const LegendEntry> stageLegend() {
  using enum Kind;
  using enum CreatureColour;
  constexpr Size kSquare{2, 2};
  constexpr Size kPanel{6, 2};
  constexpr Size kButton{2, 1};
  // Order counts twice: an 'o' block of 8 by 8 cells is taken whole before the smaller sizes are
  // tried, and pieces enter the stage in this order.
  static const LegendEntry kLegend[] = {
      {'#', kSquare, oBigSteelBlock},
      {'+', {1, 1}, oSteelBlock},
      {'o', {8, 8}, oBlueBook64},
      {'o', {4, 4}, oBlueBlock16},
      {'o', kSquare, oBlueBlock4},
      {'o', {1, 1}, oImpassableBlock},
      {'R', kSquare, oStartingRed, {red}},
      {'P', kSquare, oStartingRed, {pink}, "sOrangeBase16"},
      {'G', kSquare, oStartingGreen, {green}},
      {'B', kSquare, oStartingBlue, {blue}},
      {'D', kSquare, oStartingBlue, {deepBlue}, "sDarkBlueBase"},
      {'S', kPanel, oStartingPanel, {blue, green, red}},
      {'T', kPanel, oTarget},
      {'Y', kPanel, oGemTarget},
      {'*', kSquare, oGemHaver},
      {'0', kSquare, oGemFlash},
      {'A', kSquare, oSpike},
      {'}', kSquare, oSpikeRight},
      {'v', kSquare, oTurretBlasterTop},
      {'^', kSquare, oTurretBlasterBottom},
      {'<', kSquare, oTurretBlasterLeft},
      {'>', kSquare, oTurretBlasterRight},
      {'C', kSquare, oFizzlet},
      {.symbol = 'c', .cells = kSquare, .kind = oFizzlet, .startsLeft = true},
      {'!', kSquare, oRedLazerTop},
      {'i', kSquare, oRedLazerBottom},
      {'?', kSquare, oBlueLazerTop},
      {'j', kSquare, oBlueLazerBottom},
      {'[', kSquare, oRedThingerLeft},
      {'~', kSquare, oLazerBitH},
      {']', kSquare, oRedThingerRight},
      {'r', kButton, oRedButton},
      {'b', kButton, oBlueButton},
      {'@', kSquare, oRedSwitch},
      {'1', kSquare, oBlueBlock},
      {'2', kSquare, oGreenBlock},
      {'3', kSquare, oDeepBlueBlock},
      {'4', kSquare, oWhiteBlock},
  };
  return kLegend;
}

// A kind can appear twice: oStartingRed gives 'R', not 'P'. The result is read unchecked, so the
// kind must be in the legend, which holds none of the markers' kinds.
char symbolOf(Kind kind) {
  return std::ranges::find(stageLegend(), kind, &LegendEntry::kind)->symbol;
}

std::span<const MarkerEntry> stageMarkers() {
  using enum Kind;
  // readLine lists these keys after its own and uses the position of a match to get the kind.
  static constexpr MarkerEntry kMarkers[] = {
      {"red-disk", oRedDiskGrass},
      {"blue-disk", oBlueDiskNSX},
      {"green-disk", oGreenDiskDungeon},
      {"black-disk", oBlackDisk1bit},
      {"portal", oPortalDo},
      {"cover", oDamnYou},
      {"no-block", oScreen},
      {"face-switcher", oFaceSwitcher},
      {"mirror", oStartingWhite},
      {"cinema", oCinemaObject},
      {"cinema-camera", oIndicator2},
  };
  return kMarkers;
}

bool isMarker(Kind kind) {
  return std::ranges::count(stageMarkers(), kind, &MarkerEntry::kind) > 0;
}

}  // namespace kablumers
