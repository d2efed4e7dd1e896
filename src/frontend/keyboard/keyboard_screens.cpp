/*
 * Ties object kinds to the classes that run them and describes the rooms in which they appear.
 * addKeyboardScreens() fills the registry first and then adds the rooms, whose setups name an
 * object kind or a function that places objects. The small helpers start from screenRoom() and
 * change what a room needs beyond it.
 */
#include "frontend/keyboard/keyboard_screens.h"

#include "frontend/keyboard/binding_screen.h"
#include "frontend/keyboard/extend_title.h"
#include "frontend/keyboard/gem_title.h"
#include "frontend/keyboard/graphics_shop.h"
#include "frontend/keyboard/keyboard_title.h"
#include "frontend/keyboard/stage_grid.h"
#include "frontend/keyboard/title_intro.h"

namespace kablumers {
namespace {

using enum Kind;

// Takes the setup by value and hands it back, so that a call can wrap screenRoom() in one
// expression.
RoomSetup over(std::string background, RoomSetup room) {
  room.background = std::move(background);
  return room;
}

void placeIntro(Game& game) {
  game.create(oTitleScreenTitle, {0, 40});
  game.create(oTitleScreenPrelude, {0, 124});
}

void placeGemLogo(Game& game) { game.create(oGemTitle, {0, -90}); }

// The height holds all the stages: eighty boxes stand five to a row, so the last of sixteen rows
// starts at 38 + 22 * 15 = 368, inside 400. The view follows the grid object, which StageGrid
// moves with the selection.
RoomSetup stageGridRoom() {
  RoomSetup room = screenRoom(Room::rLevelSelect, kPlayArea, oNewLevelSelect);
  room.size.height = 400;
  room.views[0].target = oNewLevelSelect;
  room.views[0].border = {0, 98};
  return room;
}

}  // namespace

void addKeyboardScreens(Content& content) {
  ObjectRegistry& objects = content.objects;
  objects.add<oTitleScreenPrelude, TitlePrelude>();
  objects.add<oTitleScreenTitle, TitleLogo>();
  objects.add<oTitleScreenObject, KeyboardTitle>({titleMenu});
  objects.add<oBlueGemHolder, GemRunner>();
  objects.add<oNewLevelSelect, StageGrid>();
  objects.add<oSpecialObject, GraphicsShop>({}, ShopRules{});
  objects.add<oGemTitle, GemLogo>();
  objects.add<oGemTitleScreenObject, GemGrid>();
  objects.add<oKablumerExtendTitle, ExtendTitle>();
  objects.add<oJoystickSetup, BindingScreen>({}, gamepadBindingRules());
  objects.add<oKeyboardSetup, BindingScreen>({}, keyboardBindingRules());

  constexpr Size kShopCanvas{kPlayArea.width, 272};  // Its last row starts at y 240.
  content.addRoom(over("sTitleBackdrop", screenRoom(Room::rTitleScreen, kPlayArea, placeIntro)));
  content.addRoom(over("sGridBackdrop", stageGridRoom()));
  content.addRoom(
      over("sShopBackdrop", screenRoom(Room::sGraphicsSelect, kShopCanvas, oSpecialObject)));
  content.addRoom(
      over("sGemTitleBackdrop", screenRoom(Room::rGemTitleScreen, kPlayArea, placeGemLogo)));
  content.addRoom(over("sExtendTitleBackdrop",
                       screenRoom(Room::rKablumersExtendedTitle, kPlayArea, oKablumerExtendTitle)));
}

}  // namespace kablumers
