/*
 * Plays the game from a text script, one command per line, and writes reports and pictures of its
 * state. A line is looked up in a command table, and its method reads the words, then acts on the
 * game. Input commands merely change the state of the hands, which reaches the game when a step
 * takes it. A fault raised by a command ends the script with the line's place. Commands therefore
 * check their words before they change anything, so a faulty line does not take effect halfway.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "drive/reports.h"
#include "flow/dispatch.h"
#include "flow/stages/stage_table.h"
#include "platform/video/screenshot.h"
#include "play/stage_controller.h"
#include "play/stage_start.h"

namespace kablumers {
namespace {

// Far beyond any use, yet safe to compute with.
constexpr int kMostSteps = 10'000'000;
constexpr int kLargestRoom = 16'384;
constexpr int kLargestCount = 999;
constexpr int kFarthest = 100'000;

// Throws without a place; `run` adds the script's name and line number.
[[noreturn]] void unknown(std::string_view what, std::string_view name) {
  throw std::invalid_argument(fmt::format("there is no {} '{}'", what, name));
}

// Also checks that nothing follows, so a command with surplus words fails before it acts.
std::string lastWord(ScriptLine& line, std::string_view what) {
  std::string word = line.word(what);
  line.expectEnd();
  return word;
}

Point lastPoint(ScriptLine& line) {
  // Braces guarantee that x is read from the line before y.
  const Point point{line.number("x", -kFarthest, kFarthest),
                    line.number("y", -kFarthest, kFarthest)};
  line.expectEnd();
  return point;
}

/// An object, or one of the families that are no objects themselves.
Kind familyNamed(std::string_view name) {
  // The names are listed in the order of the enum, so a name's position is the value of its kind.
  const auto& names = kEnumNames<static_cast<Kind>(kKindLimit - 1)>;
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) unknown("object", name);
  return static_cast<Kind>(found - names.begin());
}

// Stricter than `familyNamed`: the name must belong to an object type in the content, as `create`
// and `show` need one they can make.
Kind objectNamed(const Content& content, std::string_view name) {
  const ObjectType* type = content.objects.find(name);
  if (!type) unknown("object", name);
  return type->kind;
}

}  // namespace

void Driver::run(std::istream& script, std::string_view scriptName) {
  int number = 1;
  for (std::string text; std::getline(script, text); ++number) {
    try {
      // Blank lines do nothing but still count in the number.
      if (ScriptLine line(text); !line.atEnd()) runLine(line);
    } catch (const std::exception& error) {
      throw ScriptError(fmt::format("{}:{}: {}", scriptName, number, error.what()));
    }
    // Flushed after each command, so a reader at the other end sees its output before the next one
    // runs.
    out_.flush();
  }
  // The loop ends alike at the end of the script and at a read error; this tells them apart.
  if (script.bad()) throw ScriptError(fmt::format("{}:{}: cannot be read", scriptName, number));
}

void Driver::runLine(ScriptLine& line) {
  using Command = std::pair<std::string_view, void (Driver::*)(ScriptLine&)>;
  // The table is the whole command language. Finger numbers are bound here, so `touch` and
  // `touch2` share one method.
  static constexpr auto kCommands = std::to_array<Command>({
      {"step", &Driver::step},         {"down", &Driver::down},       {"up", &Driver::up},
      {"touch", &Driver::touch<1>},    {"lift", &Driver::lift<1>},    {"touch2", &Driver::touch<2>},
      {"lift2", &Driver::lift<2>},     {"room", &Driver::room},       {"stage", &Driver::stage},
      {"empty", &Driver::empty},       {"create", &Driver::create},   {"show", &Driver::show},
      {"begin", &Driver::begin},       {"status", &Driver::status},   {"list", &Driver::list},
      {"counters", &Driver::counters}, {"texts", &Driver::texts},     {"sounds", &Driver::sounds},
      {"shot", &Driver::shot},         {"picture", &Driver::picture}, {"echo", &Driver::echo},
  });
  const std::string name = line.word("command");
  const auto* command = std::ranges::find(kCommands, name, &Command::first);
  if (command == kCommands.end()) unknown("command", name);
  (this->*command->second)(line);
}

void Driver::step(ScriptLine& line) {
  // A bare `step` is one step, and 0 is accepted and does nothing.
  const int steps = line.atEnd() ? 1 : line.number("count of steps", 0, kMostSteps);
  line.expectEnd();
  // Stops early once the game has ended, whatever count was asked for.
  for (int done = 0; done < steps && !game_.ended(); ++done) {
    game_.step(hands_.take());
    // Saved straight after the step that asked for it, before a further step can change what is
    // drawn.
    if (const auto path = game_.takeScreenshotRequest()) saveScreenshot(lastFrame(), *path);
  }
}

void Driver::setKeys(ScriptLine& line, bool held) {
  // The codes are collected first, so a bad one late in the line leaves the keys as they were. At
  // least one is required.
  std::vector<int> codes;
  do {
    codes.push_back(line.number("key code", 0, key::kLimit - 1));
  } while (!line.atEnd());
  for (const int code : codes) hands_.setKey(code, held);
}

template <InputLatch::FingerId Finger>
void Driver::touch(ScriptLine& line) {
  hands_.touch(Finger, lastPoint(line));
}

template <InputLatch::FingerId Finger>
void Driver::lift(ScriptLine& line) {
  line.expectEnd();
  hands_.lift(Finger);
}

void Driver::room(ScriptLine& line) {
  const std::string name = lastWord(line, "room");
  if (!findNamed(game_.content().rooms, name)) unknown("room", name);
  game_.enterRoom(name);
}

void Driver::stage(ScriptLine& line) {
  const Word<GameMode> mode(line.word("game mode"));
  if (mode == GameMode::other) unknown("game mode", mode.spelling());
  const int number = line.number("stage number", 0, kLargestCount);
  line.expectEnd();
  // Checked before the globals are touched, so an unknown stage leaves the running game alone.
  if (!StageTable(game_.content()).roomFor(mode, number)) {
    unknown("stage", fmt::format("{} {}", mode.spelling(), number));
  }
  game_.global.gamemode = mode;
  game_.global.level = number;
  // The dispatcher is given just the game, so mode and level must be stored before this call.
  game_.enterRoom(dispatchStage(game_).value());
}

void Driver::empty(ScriptLine& line) {
  const Size size{line.number("width", 1, kLargestRoom), line.number("height", 1, kLargestRoom)};
  line.expectEnd();
  game_.enterRoom(RoomSetup::plain("empty", size, kPlayArea));
}

void Driver::create(ScriptLine& line) {
  // Read in a statement of its own, because the object's word comes before the point on the line.
  const Kind kind = objectNamed(game_.content(), line.word("object"));
  game_.create(kind, lastPoint(line));
}

void Driver::show(ScriptLine& line) {
  const Kind kind = objectNamed(game_.content(), line.word("object"));
  // Used when no room is named: a plain room the size of the play area.
  RoomSetup room = RoomSetup::plain("empty", kPlayArea, kPlayArea);
  if (!line.atEnd()) {
    // That room's size, views and backdrop, but none of its pieces or code.
    const std::string name = lastWord(line, "room");
    const RoomSetup* setup = findNamed(game_.content().rooms, name);
    if (!setup) unknown("room", name);
    room = setup->whole();
    // `room` is a copy, so the setup in the content keeps its start code.
    room.start = nullptr;
  }
  game_.enterRoomShowing(room, kind);
}

void Driver::begin(ScriptLine& line) {
  // One count for each colour, in the order of ByColour; all are needed, and 0 is allowed.
  ByColour<int> counts{};
  for (int& count : counts) count = line.number("count of creatures", 0, kLargestCount);
  line.expectEnd();
  beginStage(game_, counts);
}

void Driver::status(ScriptLine& line) {
  line.expectEnd();
  printStatus(out_, game_);
}

void Driver::list(ScriptLine& line) {
  const Population& instances = game_.instances();
  // Accepts family names too, so a whole group can be listed at once. Without a name, all
  // instances are printed.
  printInstances(
      out_, line.atEnd() ? instances.all() : instances.all(familyNamed(lastWord(line, "object"))));
}

void Driver::counters(ScriptLine& line) {
  line.expectEnd();
  const auto* controller = game_.first<StageController>(Kind::oKablumerGameController);
  // The counters belong to the stage's controller, so asking without one is an error and not a row
  // of zeros.
  if (!controller) throw std::invalid_argument("no stage is being played");
  out_ << fmt::format("counters {}\n", fmt::join(controller->counters(), " "));
}

void Driver::texts(ScriptLine& line) {
  line.expectEnd();
  printTexts(out_, game_.drawList());
}

void Driver::sounds(ScriptLine& line) {
  line.expectEnd();
  printSounds(out_, game_.sound);
}

void Driver::shot(ScriptLine& line) {
  const std::string file = lastWord(line, "file");
  lastFrame().save(file);
}

void Driver::picture(ScriptLine& line) {
  const std::string name = line.word("picture");
  const Picture* found = findNamed(game_.content().pictures.pictures, name);
  // The name is checked before the file is read or written.
  if (!found) unknown("picture", name);
  const std::string file = lastWord(line, "file");
  Bitmap::ofPicture(game_.content(), *found).save(file);
  printPicture(out_, *found);
}

void Driver::echo(ScriptLine& line) { out_ << line.remainder() << '\n'; }

const Bitmap& Driver::lastFrame() {
  // Before anything is drawn the list has no canvas size. An empty list with the game's display
  // stands in, so a picture taken that early still has proper dimensions.
  const bool anyDrawn = game_.drawList().display.canvas != Size();
  renderer_.draw(anyDrawn ? game_.drawList() : DrawList{.display = game_.display});
  return renderer_.frame();
}

}  // namespace kablumers
