#pragma once

#include <sstream>
#include <string>

#include "drive/driver.h"
#include "engine/files.h"

namespace kablumers {

/// The key script of that name in tests/solutions.
inline std::string solutionScript(const std::string& name) {
  return readFile(KABLUMERS_SOURCE "/tests/solutions/" + name + ".keys");
}

/// Runs a driver script on a game, and lets go of whatever it still holds at its end.
inline void drive(Game& game, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  Driver(game, out).run(in, "script");
}

}  // namespace kablumers
