/*
 * Composes save file key names from a stage, slot, graphics mode or button, and erases the
 * sections that hold progress.
 */
#include "foundation/save/keys.h"

namespace kablumers::save {
namespace {

IniKey stageKey(GameMode mode, int level, const char* suffix) {
  // Only gem and extend get a prefix; any other mode shares the plain keys, so stage 12 in normal
  // mode has its record at "level12record".
  const bool prefixed = mode == GameMode::gem || mode == GameMode::extend;
  return {kLevelData,
          std::string(prefixed ? wordFor(mode) : "") + "level" + std::to_string(level) + suffix};
}

IniKey bindingKey(Button button, const char* suffix) {
  return {kControls, std::string(nameOf(button)) + suffix};
}

}  // namespace

IniKey unlock(GameMode mode, int level) { return stageKey(mode, level, "unlock"); }
IniKey record(GameMode mode, int level) { return stageKey(mode, level, "record"); }
IniKey parbeaten(GameMode mode, int level) { return stageKey(mode, level, "parbeaten"); }
IniKey skipslot(int slot) { return {kLevelData, "skipslot" + std::to_string(slot)}; }
IniKey owned(Graphics mode) { return {kAchievements, std::string(wordFor(mode))}; }

IniKey pad(Button button) { return bindingKey(button, "pad"); }
IniKey board(Button button) { return bindingKey(button, "board"); }
IniKey joystickKey(Button button) { return bindingKey(button, "key"); }

void eraseProgress(IniFile& file) {
  // Whole sections go, so any key put in one of them is lost with the progress.
  for (const auto section : {kAchievements, kLevelData, kGraphics}) file.deleteSection(section);
}

}  // namespace kablumers::save
