/*
 * Builds the content, runs the game in its window, and turns a standard exception into one line on
 * stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/assemble.h"
#include "app/save_folder.h"
#include "app/window_label.h"
#include "foundation/game.h"
#include "platform/play_in_window.h"

int main() {
  using namespace kablumers;
  try {
    const auto content = assembleContent(findAssetsFolder());
    Game game(*content, findSaveFolder(), std::random_device()());
    playInWindow(game, kWindowLabel);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kablumers: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
