/*
 * Plays a game step by step for the tests and reads back what it drew. Time passes here only
 * through `run`, which takes the input from `hands` anew for every step.
 */
#include "support/test_game.h"

#include "app/assemble.h"

namespace kablumers {

const Content& testContent() {
  // Assembled at the first call and then shared.
  static const auto content = assembleContent(findAssetsFolder());
  return *content;
}

void TestGame::run(int steps) {
  for (int i = 0; i < steps; ++i) step(hands.take());
}

int TestGame::runUntilRoomChanges(int limit) {
  const std::string before = room().name;
  for (int steps = 1; steps <= limit; ++steps) {
    run();
    // Only names are compared, so entering the same room again goes unnoticed and may end in -1.
    if (room().name != before) return steps;
  }
  return -1;
}

void TestGame::hold(std::initializer_list<int> codes, int steps) {
  for (const int code : codes) down(code);
  run(steps);
  for (const int code : codes) up(code);
}

void TestGame::press(int code) {
  hold({code}, 1);
  // This step with the key up keeps two presses in a row apart.
  run();
}

void TestGame::tap(Point at) {
  hands.touch(0, at);
  hands.lift(0);
  run(2);
}

void TestGame::enterEmptyRoom(Size size) { enterRoom(RoomSetup::plain("empty", size, kPlayArea)); }

std::vector<std::string> TestGame::texts() const {
  std::vector<std::string> found;
  for (const DrawCommands* layer : {&drawList().room, &drawList().overlay}) {
    for (const DrawCommand& command : *layer) {
      const auto* text = std::get_if<TextShape>(&command.shape);
      if (text && !text->backing) found.push_back(text->text);
    }
  }
  return found;
}

// Gives the first match, the room before the overlay. It points into the draw list, so use it
// before the next step.
const DrawCommand* TestGame::drawn(std::string_view textOrPicture) const {
  for (const DrawCommands* layer : {&drawList().room, &drawList().overlay}) {
    for (const DrawCommand& command : *layer) {
      const auto* text = std::get_if<TextShape>(&command.shape);
      const auto* sprite = std::get_if<SpriteShape>(&command.shape);
      if (text && !text->backing && text->text == textOrPicture) return &command;
      if (sprite && sprite->picture->name == textOrPicture) return &command;
    }
  }
  return nullptr;
}

}  // namespace kablumers
