/*
 * Ties object kinds to the classes that act for them, and adds the rooms in which they appear. One
 * helper covers what surrounds a stage, the other the endings, and addFlow runs both on the same
 * Content. Rooms refer to their objects by kind, so a kind that a room places needs its entry
 * here.
 */
#include "flow/flow.h"

#include "flow/change_room.h"
#include "flow/clear/win_object.h"
#include "flow/endings/extend_ending.h"
#include "flow/endings/gem_ending.h"
#include "flow/endings/gem_figures.h"
#include "flow/endings/normal_ending.h"
#include "flow/endings/star_field.h"
#include "flow/endings/wrap_up.h"
#include "flow/notices/coin_notices.h"
#include "flow/notices/failed_notice.h"
#include "flow/notices/update_notice.h"
#include "flow/pause/pause_button.h"
#include "flow/pause/stage_pause.h"

namespace kablumers {
namespace {

using enum Kind;

void addStageFlow(Content& content) {
  ObjectRegistry& objects = content.objects;
  objects.add<oChangeRoomObject, ChangeRoom>();
  objects.add<oWinObject, WinObject>();
  objects.add<oLevelEnd, FailedNotice>();
  objects.add<oCoinAwardObject, CoinNotices>();
  objects.add<oUpdateCoinAward, UpdateNotice>();
  objects.add<oPauseController, StagePause>();
  // One class serves both ways out, told apart by these arguments. StagePause creates the buttons
  // by kind alone, so destination and pictures have to be fixed here.
  objects.add<oInGameMainMenu, PauseButton>({}, PauseButton::Destination::title,
                                            Phrase{"sInGameMainMenu", "sInGameMainMenuJ"});
  objects.add<oInGameStageSelect, PauseButton>({}, PauseButton::Destination::stageList,
                                               Phrase{"sInGameStageSelect", "sInGameStageSelectJ"});

  // A scene room shows the play view and hides the frame view, which the plain screen room below
  // leaves as screenRoom sets them.
  content.addRoom(sceneRoom(Room::rChangeRoom, oChangeRoomObject));
  content.addRoom(screenRoom(Room::rNewCoinAward, kPlayArea, oUpdateCoinAward));
}

void addEndings(Content& content) {
  ObjectRegistry& objects = content.objects;
  objects.add<oEndGameObjectController, NormalEnding>();
  // The rooms below don't place cards or stars. NormalEnding creates the cards while it runs, and
  // the star field functions create the stars.
  objects.add<oCreditsCredit, CreditsCard>();
  objects.add<oStarFieldStar, Star>();
  objects.add<oWrapUpObject, WrapUp>();
  objects.add<oGemEndGame, GemEnding>();
  objects.add<oThe_End_Gems, GemEndPicture>();
  // The three walkers share their code and differ only in speed, target and pictures.
  objects.add<oRedGoblin, Walker>({}, kRedWalker);
  objects.add<oGreenGoblin, Walker>({}, kGreenWalker);
  objects.add<oBlueGoblin, Walker>({}, kBlueWalker);
  objects.add<oFakeGem, BurstGem>();
  objects.add<oKablumersExtendEndObject, ExtendEnding>();

  content.addRoom(sceneRoom(Room::rGameEndingRoom, oEndGameObjectController));
  content.addRoom(gemEndingRoom());
  // Kept in a variable because the background has to be set before the setup is moved into the
  // content.
  RoomSetup extendEnding = sceneRoom(Room::rExtendEndRoom, oKablumersExtendEndObject);
  extendEnding.background = "sExtendEndMorning";
  content.addRoom(std::move(extendEnding));
  content.addRoom(screenRoom(Room::rRoomWrapUp, kPlayArea, oWrapUpObject));
}

}  // namespace

void addFlow(Content& content) {
  addStageFlow(content);
  addEndings(content);
}

}  // namespace kablumers
