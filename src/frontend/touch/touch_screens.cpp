/*
 * Registers the touch screens: which class stands behind each object kind, and which rooms exist
 * with what in them. Most rooms start with a single controlling object, whose create() makes the
 * buttons from the save, so the kinds it creates must be registered here with the classes it
 * expects. The options room is filled by a function instead, and the normal list's room by a
 * lambda that adds the object its view follows.
 */
#include "frontend/touch/touch_screens.h"

#include "foundation/expert_targets.h"
#include "frontend/touch/erase.h"
#include "frontend/touch/followers.h"
#include "frontend/touch/graphics_screen.h"
#include "frontend/touch/list_layout.h"
#include "frontend/touch/options.h"
#include "frontend/touch/stage_button.h"
#include "frontend/touch/stage_list.h"
#include "frontend/touch/title.h"

namespace kablumers {
namespace {

using enum Kind;
using enum Room;

// Takes the room by value and hands it back, so a setup can be wrapped within the call to addRoom.
RoomSetup withBackground(RoomSetup room, const char* picture) {
  room.background = picture;
  return room;
}

void addTitle(Content& content) {
  ObjectRegistry& objects = content.objects;
  objects.add<oNewTitleScreenObject, TouchTitle>();
  objects.add<oKablumersAre, ColourGuide>();
  objects.add<oNewGameButton, NewGameButton>();
  objects.add<oContinueButton, ContinueButton>();
  // The arguments after the braces go to the class's constructor: here the picture and the room to
  // open. One class thus serves five buttons.
  objects.add<oStageSelectButton, ScreenButton>({}, "sStageSelectButton", rNewLevelSelect);
  objects.add<oOptionsButton, ScreenButton>({}, "sOptionsButton", rOptions);
  objects.add<oGraphicsButton, ScreenButton>({}, "sGraphicsButton", rGraphicsSwitcherAndroid);
  objects.add<oKablumersGemsButton, ScreenButton>({}, "sGemsButton", rKablumersGemsMenu);
  objects.add<oKablumersExtendButton, ScreenButton>({}, "sExtendButton", rKablumersExtendMenu);

  // Only the title object is named; TouchTitle::create adds the buttons that the progress calls
  // for.
  content.addRoom(withBackground(screenRoom(rNewTitleScreen, kWindow, oNewTitleScreenObject),
                                 "sTouchTitleBackground"));
}

RoomSetup normalListRoom() {
  constexpr Point kCentre{kWindow.width / 2, kWindow.height / 2};
  RoomSetup room = screenRoom(rNewLevelSelect, kWindow, [kCentre](Game& game) {
    game.create(oLevelSelectionMenu);
    game.create(oNewLevelTouch, kCentre);
  });
  // Replaces the window's height with one that fits all rows. If the last stage were 100, its row
  // would lie at 324 + 24 * 116 = 3108; scrolled to the end, it stands as far above the opening's
  // lower edge as the first row stands below the upper edge at the start.
  room.size.height = listLayout::roomHeight(stageCount(GameMode::normal));
  // Half the window on each side leaves the followed point no slack. DragFollower::endStep counts
  // its offset from the view's centre and relies on this.
  room.views[0].border = kCentre;
  return room;
}

void addStageLists(Content& content) {
  ObjectRegistry& objects = content.objects;
  // Takes no arguments, as its constructor already fixes the normal mode and its button kind.
  objects.add<oLevelSelectionMenu, NormalStageList>();
  // The list and its buttons name each other: the list creates buttons of the kind given here, and
  // that kind must be a StageButton.
  objects.add<oGemLevelRoom, StageList>({}, GameMode::gem, oGemStageButton);
  objects.add<oExtendLevelRoom, StageList>({}, GameMode::extend, oExtendStageButton);
  // The first argument must be the kind of the list in the same room. The button looks that list
  // up to launch a stage, and with the wrong kind a second tap would do nothing. The unbeaten
  // picture comes before the beaten one.
  objects.add<oStandardStageButton, StageButton>({}, oLevelSelectionMenu, "sRedStageButton",
                                                 "sBlueStageButton");
  objects.add<oGemStageButton, StageButton>({}, oGemLevelRoom, "sPurpleStageButton",
                                            "sGreenStageButton");
  objects.add<oExtendStageButton, StageButton>({}, oExtendLevelRoom, "sPurpleStageButton",
                                               "sPinkStageButton");
  objects.add<oNewLevelTouch, DragFollower>();
  objects.add<oLevelTouch, PointerFollower>();

  content.addRoom(withBackground(normalListRoom(), "sStageListBackground"));
  content.addRoom(
      withBackground(screenRoom(rKablumersGemsMenu, kWindow, oGemLevelRoom), "sGemListBackground"));
  content.addRoom(withBackground(screenRoom(rKablumersExtendMenu, kWindow, oExtendLevelRoom),
                                 "sExtendListBackground"));
}

void addGraphicsScreen(Content& content) {
  ObjectRegistry& objects = content.objects;
  objects.add<oGraphicsAndroidNew, GraphicsScreen>();
  objects.add<oGraphicsIndivButton, GraphicsButton>();
  objects.add<oGraphicsSwitcher, GraphicsSwitcher>();
  objects.add<oDungeonSwitch, DungeonSwitch>();

  content.addRoom(withBackground(screenRoom(rGraphicsSwitcherAndroid, kWindow, oGraphicsAndroidNew),
                                 "sGraphicsBackground"));
}

/// Each button's picture is half a window, and places the button within it.
void createOptions(Game& game) {
  // These two take the default position and the next four the lower half. Pictures in the same
  // half cover the same area, so it is the mask over the opaque part that decides which button a
  // press reaches.
  for (const Kind button : {oSFXButton, oMusicButton}) game.create(button);
  for (const Kind button : {oGridButton, oFieldButton, oEraseDataButton, oBackButton}) {
    game.create(button, {0, kWindow.height / 2});
  }
}

void addOptions(Content& content) {
  using SwitchToggle = SettingToggle<Switch>;
  using TurnToggle = SettingToggle<Orientation>;
  ObjectRegistry& objects = content.objects;
  // The setting goes in as a pointer but is kept as a reference, so it must outlive every button.
  objects.add<oSFXButton, SwitchToggle>({}, "sSFXButton", &setting::sounds, toggled);
  objects.add<oMusicButton, SwitchToggle>({}, "sMusicButton", &setting::music, toggled);
  objects.add<oGridButton, SwitchToggle>({}, "sGridButton", &setting::grid, toggled);
  // Its panel reads the grid from the globals at each draw, so a press on the grid button shows
  // there too.
  objects.add<oFieldButton, FieldToggle>({}, "sFieldButton", &setting::field, nextAfter);
  objects.add<oScreenButton, TurnToggle>({}, "sScreenButton", &setting::orientation, turned);
  objects.add<oStatsButton, TurnToggle>({}, "sScreenButton", &setting::orientation, turned);
  objects.add<oEraseDataButton, EraseButton>();
  // The prompt and its confirmation are not placed by createOptions; EraseButton and ErasePrompt
  // create them when needed.
  objects.add<oErasePrompt, ErasePrompt>();
  objects.add<oErasePromptButton, EraseConfirmation>();
  objects.add<oBackButton, BackButton>();

  content.addRoom(
      withBackground(screenRoom(rOptions, kWindow, createOptions), "sOptionsBackground"));
}

}  // namespace

void addTouchScreens(Content& content) {
  addTitle(content);
  addStageLists(content);
  addGraphicsScreen(content);
  addOptions(content);
}

}  // namespace kablumers
