#include <malloc.h>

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
  // Pages of pictures come and go as the screens change, a few megabytes each. Once the first was
  // freed, the allocator would keep the rest in its heap, which holds on to what they leave; each
  // in a mapping of its own, a page that is dropped goes back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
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
