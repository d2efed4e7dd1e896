#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string_view>

#include "drive/script_line.h"
#include "engine/input_latch.h"
#include "foundation/game.h"
#include "platform/video/renderer.h"

namespace kablumers {

/// Its message is "SCRIPT:LINE: what is wrong".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Works a game by a script, one command a line; docs/driver.md lists the commands.
class Driver {
 public:
  Driver(Game& game, std::ostream& out) : game_(game), out_(out), renderer_(game.content()) {}

  /// Throws ScriptError at the first bad line, which has then had no effect.
  void run(std::istream& script, std::string_view scriptName);

 private:
  void runLine(ScriptLine& line);

  void step(ScriptLine& line);
  void down(ScriptLine& line) { setKeys(line, true); }
  void up(ScriptLine& line) { setKeys(line, false); }
  template <InputLatch::FingerId Finger>
  void touch(ScriptLine& line);
  template <InputLatch::FingerId Finger>
  void lift(ScriptLine& line);
  void room(ScriptLine& line);
  void stage(ScriptLine& line);
  void empty(ScriptLine& line);
  void create(ScriptLine& line);
  void show(ScriptLine& line);
  void begin(ScriptLine& line);
  void status(ScriptLine& line);
  void list(ScriptLine& line);
  void counters(ScriptLine& line);
  void texts(ScriptLine& line);
  void sounds(ScriptLine& line);
  void shot(ScriptLine& line);
  void picture(ScriptLine& line);
  void echo(ScriptLine& line);

  void setKeys(ScriptLine& line, bool held);
  const Bitmap& lastFrame();

  Game& game_;
  std::ostream& out_;
  InputLatch hands_;
  Renderer renderer_;
};

}  // namespace kablumers
