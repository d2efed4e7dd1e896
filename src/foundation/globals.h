#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "foundation/bindings.h"
#include "foundation/sounds.h"
#include "foundation/words.h"

namespace kablumers {

/// The touch buttons of an earlier phone build. The start-up clears them and nothing sets them.
struct DeviceFlags {
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  bool start = false;
  bool slow = false;
  bool shiftl = false;  ///< SWITCH BACKWARD
  bool shiftr = false;  ///< SWITCH FORWARD
  bool jump = false;
  bool block = false;
  bool kablume = false;
};

/// What rooms and objects share for the length of a run.
struct Globals {
  // Settings, which the start-up loads from the save file.
  Word<Graphics> gamegraphics = Graphics::normal;
  Word<Language> language = Language::english;
  Word<Orientation> orientation = Orientation::portrait;
  Word<Switch> sounds = Switch::on;
  Word<Switch> music = Switch::on;
  Word<Switch> grid = Switch::on;
  Word<Switch> scanlines = Switch::off;
  Word<FieldStyle> field = FieldStyle::squares;
  Word<ScreenMode> screenmode = ScreenMode::medium;
  Word<InputMethod> controls = InputMethod::keyboardPrefersJoystick;
  Bindings bindings;
  bool pov = true;     ///< The old joystick's hat gives the directions.
  bool pos = true;     ///< Its stick does.
  double version = 1;  ///< The save file's format.

  // The run.
  Word<GameMode> gamemode = GameMode::normal;
  int level = 1;  ///< 0 is the test stage, one past the last the ending, -1 the keyboard title.
  bool menulock = false;  ///< A stage is starting, so the touch menus take no taps.
  int graveselect = 0;    ///< The stage on which the keyboard stage grid opens.
  std::optional<Track> musictrack;
  bool seenintro = false;
  int gamebeatfirsttime = 0;  ///< Only ever reset.

  // Notices that wait for the change room.
  bool coinflagforclear = false;
  bool coinflagforpar = false;
  bool coinflagforgems = false;
  bool accessgems = false;  ///< The gem mode has just opened.

  // What a save upgrade leaves for the update notice.
  bool newcoinset = false;       ///< Coins are owed.
  int newcoinparlevelcount = 0;  ///< The count of expert clears that earned them.
  int newestcoincountever = 0;   ///< How many are owed.

  // How many creatures the stage gives.
  int beginred = 0;
  int beginyellow = 0;  ///< Pink.
  int begingreen = 0;
  int beginblue = 0;
  int beginpurple = 0;  ///< Deep blue.

  static constexpr Colour cgagreen{0, 170, 0};  ///< Stands for white in the "cgab" mode.
  bool debugpocket = false;                     ///< F7 clears a stage.
  bool dofade = true;                           ///< oFadeIn has yet to run.
  DeviceFlags device;

  // Read by superseded objects only.
  int levelset = 1;      ///< The stage on which the practice picker opens.
  int points = 0;        ///< The template kit's score.
  int ammo = 12;         ///< The shots that the kit's hero has left.
  std::string gametype;  ///< In a "cloud" game he needs none.
  Word<Switch> fullscreen = Switch::on;

  bool japanese() const { return language == Language::japanese; }
  bool portrait() const { return orientation == Orientation::portrait; }
};

}  // namespace kablumers
