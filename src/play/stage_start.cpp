/*
 * Carries the begin counts into and out of the globals, starts a stage with them and leaves for
 * the stage list.
 */
#include "play/stage_start.h"

namespace kablumers {

void beginStage(Game& game, const ByColour<int>& counts, Point at) {
  // Must come first: the controller copies the counts from the globals as it is created.
  setBeginCounts(game.global, counts);
  game.create(Kind::oKablumerGameController, at);
  game.create(Kind::oPauseController, at);
}

void setBeginCounts(Globals& global, const ByColour<int>& counts) {
  const auto [red, pink, green, blue, deepBlue] = counts;
  global.beginred = red;
  // beginyellow holds pink and beginpurple deep blue, here and in beginCounts.
  global.beginyellow = pink;
  global.begingreen = green;
  global.beginblue = blue;
  global.beginpurple = deepBlue;
}

ByColour<int> beginCounts(const Globals& global) {
  return {global.beginred, global.beginyellow, global.begingreen, global.beginblue,
          global.beginpurple};
}

void goToStageList(Game& game) {
  switch (game.global.gamemode) {
    case GameMode::normal: return game.goTo(Room::rNewLevelSelect);
    case GameMode::gem: return game.goTo(Room::rKablumersGemsMenu);
    case GameMode::extend: return game.goTo(Room::rKablumersExtendMenu);
    default: return;
  }
}

}  // namespace kablumers
