#include "play/stage_start.h"

namespace kablumers {

void beginStage(Game& game, const ByColour<int>& counts) {
  const auto [red, pink, green, blue, deepBlue] = counts;
  game.global.beginred = red;
  game.global.beginyellow = pink;
  game.global.begingreen = green;
  game.global.beginblue = blue;
  game.global.beginpurple = deepBlue;
  game.create(Kind::oKablumerGameController);
  game.create(Kind::oPauseController);
}

ByColour<int> beginCounts(const Globals& global) {
  return {global.beginred, global.beginyellow, global.begingreen, global.beginblue,
          global.beginpurple};
}

void goToStageList(Game& game) {
  switch (game.global.gamemode) {
    case GameMode::practice:
    case GameMode::normal: return game.goTo(Room::rNewLevelSelect);
    case GameMode::gem: return game.goTo(Room::rKablumersGemsMenu);
    case GameMode::extend: return game.goTo(Room::rKablumersExtendMenu);
    default: return;
  }
}

}  // namespace kablumers
