#pragma once

#include <functional>
#include <string_view>

#include "engine/enum_name.h"
#include "engine/room.h"
#include "foundation/kinds.h"

namespace kablumers {

class Game;

/// The rooms that code goes to by name. Stage rooms are named by their files.
enum class Room {
  rm_init,
  rNewSetupRoom,
  rSetupRoom,
  rLanguageSet,

  rChangeRoom,
  rNewCoinAward,
  rGameEndingRoom,
  rEndGems,
  rExtendEndRoom,
  rRoomWrapUp,

  rNewTitleScreen,
  rNewLevelSelect,
  rKablumersGemsMenu,
  rKablumersExtendMenu,
  rGraphicsSwitcherAndroid,
  rOptions,

  rTitleScreen,
  rLevelSelect,
  sGraphicsSelect,  ///< A room despite its prefix: the keyboard graphics shop.
  rGemTitleScreen,
  rKablumersExtendedTitle,

  rBuildingRoom,
};

inline std::string_view nameOf(Room room) { return kEnumNames<Room::rBuildingRoom>[indexOf(room)]; }

/// The canvas of the touch screens and of the console.
inline constexpr Size kWindow{720, 1280};
/// What is seen of a stage at once, and the canvas of the keyboard screens.
inline constexpr Size kPlayArea{320, 240};
inline constexpr Point kPlayAreaCentre{kPlayArea.width / 2, kPlayArea.height / 2};

/// A room just as large as its canvas, which runs `start` when it is entered.
RoomSetup screenRoom(Room room, Size canvas, std::function<void(Game&)> start);
/// The same with one placed object, at its origin.
RoomSetup screenRoom(Room room, Size canvas, Kind object);

}  // namespace kablumers
