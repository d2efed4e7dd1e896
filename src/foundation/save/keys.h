#pragma once

#include "engine/ini_store.h"
#include "foundation/bindings.h"
#include "foundation/words.h"

/// The layout of the save file, "kablumers.ini".
namespace kablumers::save {

// Progress: erasing the save data deletes these three sections.
inline constexpr std::string_view kLevelData = "leveldata";
inline constexpr std::string_view kAchievements = "achievements";
inline constexpr std::string_view kGraphics = "graphics";
// Settings: these survive it.
inline constexpr std::string_view kSystem = "system";
inline constexpr std::string_view kControls = "controls";
inline constexpr std::string_view kGameData = "gamedata";

/// The keys of one stage. A mode without keys of its own uses those of the normal mode.
IniKey unlock(GameMode mode, int level);
/// The most creatures ever left at a clear; 0 until the stage is cleared.
IniKey record(GameMode mode, int level);
/// 1 after an expert clear.
IniKey parbeaten(GameMode mode, int level);

inline const IniKey skips{kLevelData, "skips"};
inline constexpr int kInitialSkips = 6;
/// Slots 1 to 6 each hold a stage that was skipped, or 0.
IniKey skipslot(int slot);

inline const IniKey coincount{kAchievements, "coincount"};                  ///< In hand.
inline const IniKey unlockedcoincount{kAchievements, "unlockedcoincount"};  ///< Ever earned.
/// 1 once a graphics mode has been bought.
IniKey owned(Graphics mode);

inline const IniKey autosave{kAchievements, "autosave"};  ///< The stage that CONTINUE starts.
inline const IniKey autosavemode{kAchievements, "autosavemode"};

inline const IniKey version{kGameData, "version"};
inline const IniKey pov{kControls, "pov"};
inline const IniKey pos{kControls, "pos"};

IniKey pad(Button button);
IniKey board(Button button);
IniKey joystickKey(Button button);

/// An unlock that counts only while its key holds its own number.
struct Marker {
  IniKey key;
  double number = 0;

  bool isSet(const IniFile& file) const { return file.number(key) == number; }
  void set(IniFile& file) const { file.write(key, number); }
};

inline const Marker gemgame{{kAchievements, "gemgame"}, 4'817'263};  ///< The gem mode is open.
inline const Marker secret1{{kAchievements, "secret1"}, 7'302'941};  ///< The ending was reached.
inline const Marker secret2{{kAchievements, "secret2"}, 5'968'117};  ///< Gem stage 12 was cleared.
inline const Marker secret28{{kAchievements, "secret28"}, 2'650'483};    ///< The red disk.
inline const Marker secret36{{kAchievements, "secret36"}, 8'134'709};    ///< The blue disk.
inline const Marker secret773{{kAchievements, "secret773"}, 3'479'852};  ///< The green disk.
/// The black disk or the portal.
inline const Marker secret7983{{kAchievements, "secret7983"}, 6'291'578};

/// Deletes all progress and keeps the settings.
void eraseProgress(IniFile& file);

}  // namespace kablumers::save
