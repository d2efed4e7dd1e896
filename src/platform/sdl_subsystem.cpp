/*
 * Starts an SDL subsystem with stderr muted; a failure only shows in running().
 */
#include "platform/sdl_subsystem.h"

#include <SDL.h>

#include "platform/quiet_stderr.h"

namespace kablumers {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  const QuietStderr quiet;
  running_ = SDL_InitSubSystem(flags) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (running_) SDL_QuitSubSystem(flags_);
  // An empty mask means that no subsystem is left.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace kablumers
