#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input_latch.h"
#include "foundation/game.h"

namespace kablumers {

/// The whole game's content, put together once for all tests of a program.
const Content& testContent();

/// The real game, just launched, with a player's hands on it.
class TestGame : public Game {
 public:
  /// Without a folder the save file lives in memory; prepare it through openSave().
  explicit TestGame(const std::string& saveFolder = "", std::uint64_t seed = 1)
      : Game(testContent(), saveFolder, seed) {}

  void run(int steps = 1);
  /// Steps until the room changes, and says how many steps that took; -1 after `limit`.
  int runUntilRoomChanges(int limit = 1000);

  void down(int code) { hands.setKey(code, true); }
  void up(int code) { hands.setKey(code, false); }
  /// Holds keys for `steps` steps and lets go, without a further step.
  void hold(std::initializer_list<int> codes, int steps);
  /// One step down and one step up.
  void press(int code);
  /// One step down and one step up, in canvas pixels.
  void tap(Point at);

  void enter(Room target) { enterRoom(nameOf(target)); }
  void enterEmptyRoom(Size size = kPlayArea);
  bool isIn(Room target) const { return room().name == nameOf(target); }

  int count(Kind family) const { return instances().count(family); }
  bool isPlaying(Effect effect) const { return sound.isPlaying(nameOf(effect)); }
  bool isPlaying(Track track) const { return sound.isPlaying(nameOf(track)); }

  /// The texts of the last frame, without their outlines.
  std::vector<std::string> texts() const;
  /// The last frame's command that drew this text or picture, or null.
  const DrawCommand* drawn(std::string_view textOrPicture) const;

  InputLatch hands;
};

}  // namespace kablumers
