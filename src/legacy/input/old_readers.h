#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

// Five earlier versions of scrInputCreation and scrMasterControlScript.

/// The live reader on the first gamepad alone, which takes every binding as it is stored.
void script34(Game& game, InputFlags& flags);

/// A reader of the first phone build: the touch buttons come through `global.device` instead of key
/// codes, and JUMP cannot be rebound.
void scrMasterControlScriptFucked(Game& game, InputFlags& flags);

/// A record with nothing held, for the two readers below.
InputFlags oldInputCreation(const Game& game);

/// Reads the keyboard or the old joystick interface, as `global.controls` says, and switches that
/// method as the joystick comes and goes. It knows six action buttons, on fixed keys.
void oldMasterControlScript(Game& game, InputFlags& flags);

/// The same for all twelve action buttons, on the keys that they are bound to.
void scrMOSTRECENTMasterControlScript(Game& game, InputFlags& flags);

}  // namespace kablumers
