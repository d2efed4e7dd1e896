#pragma once

#include "foundation/game.h"
#include "frontend/keyboard/menu_page.h"

namespace kablumers {

/// The rows that title menus are made of, each with what it does.
namespace titleRow {
extern const MenuRow blank;
extern const MenuRow continueGame, newGame, stageSelect, graphics, statistics, settings, quit;
extern const MenuRow screen, sounds, music, grid, field, language;
extern const MenuRow keyboardSetup, gamepadSetup, eraseData, backToTitle;
}  // namespace titleRow

/// The rows of the question that ERASE SAVE DATA asks.
inline constexpr int kEraseYes = 1;
inline constexpr int kEraseNo = 2;

/// Goes to a stage by way of the change room.
void startStage(Game& game, Word<GameMode> mode, int level);

/// Steps to the next screen mode, applies it to the window and saves it.
void cycleScreenMode(Game& game);

/// Opens the gamepad's binding screen if there is a gamepad, and says so if there is none.
void setUpGamepad(TitleMenu& menu, bool present, Language language);

}  // namespace kablumers
