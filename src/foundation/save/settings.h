/*
 * Ties an enum global to a save file key, with a fallback word for loading, and lists the settings
 * built this way. Between load and store the global is the working copy: value() reads it without
 * touching the file, while change() updates both.
 */
#pragma once

#include "foundation/game.h"
#include "foundation/save/keys.h"

namespace kablumers {

/// A global that is kept in the save file as a word.
template <class Enum>
struct Setting {
  // A pointer to member, so one constant Setting serves whichever Game it is handed.
  Word<Enum> Globals::*global;
  IniKey key;
  Enum fallback;

  void load(Game& game) const {
    game.global.*global = Word<Enum>(game.openSave().text(key, wordFor(fallback)));
  }
  void store(Game& game) const { game.openSave().write(key, (game.global.*global).spelling()); }
  /// Sets the global and stores it at once.
  void change(Game& game, Enum value) const {
    // Set before store(), which writes out whatever the global holds by then.
    game.global.*global = value;
    store(game);
  }
  Enum value(const Game& game) const { return game.global.*global; }
};

namespace setting {

// This and the next two lie in the graphics section, which eraseProgress deletes; the settings
// after them lie in sections it leaves.
inline const Setting<Graphics> gamegraphics{
    &Globals::gamegraphics, {save::kGraphics, "mode"}, Graphics::normal};
inline const Setting<Switch> scanlines{
    &Globals::scanlines, {save::kGraphics, "scanlines"}, Switch::off};
inline const Setting<Orientation> orientation{
    &Globals::orientation, {save::kGraphics, "orientation"}, Orientation::portrait};
inline const Setting<ScreenMode> screenmode{
    &Globals::screenmode, {save::kSystem, "screenmode"}, ScreenMode::medium};
inline const Setting<Switch> sounds{&Globals::sounds, {save::kSystem, "sounds"}, Switch::on};
inline const Setting<Switch> music{&Globals::music, {save::kSystem, "music"}, Switch::on};
inline const Setting<Switch> grid{&Globals::grid, {save::kSystem, "grid"}, Switch::on};
inline const Setting<FieldStyle> field{
    &Globals::field, {save::kSystem, "field"}, FieldStyle::squares};
inline const Setting<InputMethod> controls{
    &Globals::controls, {save::kControls, "inputmethod"}, InputMethod::keyboardPrefersJoystick};
inline const Setting<Language> language{
    &Globals::language, {save::kControls, "language"}, Language::english};

}  // namespace setting
}  // namespace kablumers
