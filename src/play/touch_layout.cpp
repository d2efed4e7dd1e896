/*
 * Fits the game to the way the device is held: it registers touch areas for key codes, points the
 * views at the window and draws the console. One table, kKeys, holds the areas for each layout,
 * and a pointer to member picks the one in use. Stages and scenes differ in that choice and in
 * landscape, for which scenes set up nothing.
 */
#include "play/touch_layout.h"

#include "foundation/input_reader.h"
#include "foundation/overlays/console.h"

namespace kablumers {
namespace {

struct KeyPlaces {
  int code;
  Box landscape;
  Box portrait;
  std::string_view picture;  ///< None for the four that share the direction pad.
  // Falls back on the portrait box where a row gives no fourth one. Only the two shift keys do,
  // with smaller areas: 98 by 56 in place of 126 by 86 for the backward one.
  Box scene = portrait;
};

// clang-format off
constexpr auto kKeys = std::to_array<KeyPlaces>({
    {touchCode::left,  {365, 1156, 90, 121}, {42, 802, 123, 92}},
    {touchCode::right, {365, 1019, 90, 135}, {166, 802, 118, 92}},
    {touchCode::up,    {282, 1108, 108, 96}, {124, 740, 88, 90}},
    {touchCode::down,  {414, 1108, 120, 94}, {124, 874, 88, 92}},
    {touchCode::switchBackward, {2, 1118, 148, 147}, {10, 620, 126, 86}, "sLShiftButton",
     {26, 642, 98, 56}},
    {touchCode::switchForward,  {2, 12, 148, 148}, {586, 620, 124, 86}, "sRShiftButton",
     {604, 642, 96, 56}},
    {touchCode::block,   {170, 10, 121, 122},   {556, 748, 114, 112},  "sCyanBlockButton"},
    {touchCode::jump,    {311, 10, 120, 122},   {444, 796, 110, 110},  "sCyanJumpButton"},
    {touchCode::kablume, {447, 10, 120, 122},   {332, 850, 106, 106},  "sCyanKablumeButton"},
    {key::f(5),          {28, 610, 62, 56},     {311, 649, 96, 52},    "sCyanRedoButton"},
    {key::enter,         {582, 10, 136, 155},   {512, 1018, 136, 134}, "sCyanStartButton"},
    {touchCode::slow,    {566, 1118, 150, 147}, {70, 1018, 136, 134},  "sCyanSlowButton"},
});
// clang-format on

constexpr TouchKey kDebugKey{{632, 10, 682, 60}, key::f(7)};

/// Wholly outside the room, so that a touch on the console is no touch on the stage.
constexpr Point kFrameViewCorner{-752, -1312};
/// What the landscape keys leave free of the canvas.
constexpr Box kBetweenLandscapeKeys{100, 192, 600, 800};

void addKeys(Game& game, Box KeyPlaces::*place) {
  for (const KeyPlaces& key : kKeys) game.devices.addTouchKey({key.*place, key.code});
}

void setUpPlayView(Game& game, const Box& port) {
  game.display.canvas = kWindow;
  // Only the size is set anew; the corner is kept, so a caller that wants the view elsewhere must
  // move it first.
  game.playView() = {.region = Box::at(game.playView().region.corner(), kPlayArea),
                     .port = port,
                     .visible = true,
                     .target = Kind::oIndicator,
                     .border = {160, 104},
                     .speed = {8, 8}};
}

void setUpPortrait(Game& game, Box KeyPlaces::*place) {
  if (game.global.debugpocket) game.devices.addTouchKey(kDebugKey);
  addKeys(game, place);
  setUpPlayView(game, kConsoleScreen);
  game.frameView() = {.region = Box::at(kFrameViewCorner, kWindow),
                      .port = Box::at({}, kWindow),
                      .visible = true,
                      .speed = {0, 0}};
}

}  // namespace

void setUpStageLayout(Game& game) {
  if (game.global.portrait()) {
    // Has to come before setUpPortrait(), which sends the frame view to kFrameViewCorner;
    // afterwards its old corner would be lost.
    game.playView().moveTo(game.frameView().region.corner());
    setUpPortrait(game, &KeyPlaces::portrait);
  } else if (game.global.orientation == Orientation::landscape) {
    addKeys(game, &KeyPlaces::landscape);
    showPlayViewSideways(game);
  }
}

void showPlayViewSideways(Game& game) {
  const Box port = Box::at({}, kPlayArea);
  setUpPlayView(game, port);
  game.frameView().visible = false;
  // Turned on its side, a picture of 640 by 480 is 480 by 640, which fills the 600 by 800 box at
  // 1.25 times its size.
  game.display.sideways = {port, kBetweenLandscapeKeys};
}

void setUpSceneLayout(Game& game) {
  if (game.global.portrait()) setUpPortrait(game, &KeyPlaces::scene);
}

void drawConsole(const Game& game, Canvas& canvas) {
  constexpr Point kPressed{0, 2};
  if (!game.global.portrait()) return;
  const auto held = [&](int code) { return game.devices.keyHeld(code); };
  canvas.sprite("sBlueQuiboLite", {});
  if (game.global.debugpocket) canvas.sprite("sCheatButton", kDebugKey.area.corner());
  for (const KeyPlaces& key : kKeys) {
    // Drawn from the canvas origin whatever the key, so the picture itself holds the button's
    // place: a new box in kKeys moves the touch area but not the drawing. A held key is drawn 2 px
    // lower.
    if (!key.picture.empty()) canvas.sprite(key.picture, held(key.code) ? kPressed : Point());
  }
  canvas.sprite(directionPadPicture(held(touchCode::left), held(touchCode::right),
                                    held(touchCode::up), held(touchCode::down)),
                {});
}

void drawStageOverlay(const Game& game, Canvas& canvas) {
  drawConsole(game, canvas);
  if (game.global.orientation == Orientation::landscape) canvas.sprite("sHorizontalAll", {});
}

}  // namespace kablumers
