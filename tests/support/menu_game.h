#pragma once

#include <algorithm>

#include "foundation/save/keys.h"
#include "support/test_game.h"

namespace kablumers {

/// The game as the keyboard screens are played.
class MenuGame : public TestGame {
 public:
  static constexpr int kJump = 'X';
  static constexpr int kKablume = 'Z';
  static constexpr int kSwitch = 'V';

  using TestGame::TestGame;

  /// Puts a screen alone into an empty room, even one that asks to go elsewhere as it is created,
  /// and runs the step in which it ignores the action buttons.
  void show(Kind screen) {
    enterRoomShowing(RoomSetup::plain("empty", kPlayArea, kPlayArea), screen);
    run();
  }
  void visit(Room target) {
    enter(target);
    run();
  }

  void pressAll(std::initializer_list<int> codes) {
    for (const int code : codes) press(code);
  }
  /// Moves the cursor down, or up for a negative number, and chooses that row.
  void choose(int rowsDown) {
    for (int i = 0; i < std::abs(rowsDown); ++i) press(rowsDown > 0 ? key::down : key::up);
    press(kJump);
  }
  /// Gives a binding screen one key, and the time to judge it.
  void offer(int code) {
    press(code);
    run(3);
  }

  bool shows(std::string_view textOrPicture) const { return drawn(textOrPicture) != nullptr; }
  /// Where the last frame drew it, or (-1, -1).
  Point placeOf(std::string_view textOrPicture) const {
    const DrawCommand* command = drawn(textOrPicture);
    return command ? command->at : Point{-1, -1};
  }
  /// The English row between the marks of a title menu's cursor.
  std::string cursorRow() const {
    const std::vector<std::string> all = texts();
    const Point cursor = placeOf(">                  <");
    const auto row =
        std::ranges::find_if(all, [&](const auto& text) { return placeOf(text) == cursor; });
    return row == all.end() ? "" : *row;
  }

  void store(const IniKey& key, double value) { openSave().write(key, value); }
  void store(const save::Marker& marker) { store(marker.key, marker.number); }
  double stored(const IniKey& key) { return openSave().number(key, -1); }
  std::string storedWord(const IniKey& key) { return openSave().text(key, "-"); }
};

}  // namespace kablumers
