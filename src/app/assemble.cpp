/*
 * Locates the baked assets and builds the game's content from them, each module adding its own
 * part.
 */
#include "app/assemble.h"

#include <filesystem>

#include "flow/flow.h"
#include "flow/stages/stage_table.h"
#include "foundation/foundation.h"
#include "frontend/frontend.h"
#include "legacy/legacy.h"
#include "play/play.h"

namespace kablumers {

std::string findAssetsFolder() {
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // A program in /usr/bin gives /usr/share/kablumers. That is used only when it exists and no
  // assets folder lies beside the program; with neither, the path beside it is returned and
  // loading fails.
  const auto installed = programFolder.parent_path() / "share" / "kablumers";
  const auto beside = programFolder / "assets";
  return !std::filesystem::exists(beside) && std::filesystem::exists(installed) ? installed
                                                                                : beside;
}

std::unique_ptr<Content> assembleContent(const std::string& assetsFolder) {
  auto content = std::make_unique<Content>();
  content->loadAssets(assetsFolder);
  addFoundation(*content);
  addPlay(*content);
  addFlow(*content);
  StageTable::load(*content, assetsFolder + "/stages");
  addFrontend(*content);
  addLegacy(*content);
  return content;
}

}  // namespace kablumers
