/*
 * Stops the game by deactivating the other instances and wakes them again on resuming. OldPause
 * holds that mechanism and the backdrop; the two classes built on it decide when to use it.
 * MenuPause shows its own list of entries and acts on them, while EndlessPause opens a separate
 * menu object and waits for it to set pauserelease.
 */
#include "legacy/pause_and_win/old_pauses.h"

#include "foundation/depths.h"
#include "foundation/expert_targets.h"
#include "foundation/save/progress.h"
#include "foundation/text.h"
#include "legacy/creatures/blue_copies.h"
#include "legacy/dialog/dialog_controller.h"

namespace kablumers {
namespace {

/// The game gave only three skips at the time.
constexpr int kSkips = 3;

}  // namespace

void OldPause::create() {
  setDepth(depth::hud);
  input_ = maskedInput(game());
}

void OldPause::pause() {
  // The pause itself stays active, since its own step() has to end the pause.
  game().instances().deactivateAllBut(*this);
  paused_ = true;
}

void OldPause::resume() {
  game().instances().activateAll();
  for (auto* creature : game().all<EarlyBlue>(Kind::oPlayerParent)) creature->temppause = true;
  paused_ = false;
}

void OldPause::draw(Canvas& canvas) {
  if (paused_) canvas.sprite(pauseback, game().frameView().region.corner());
}

void MenuPause::create() {
  OldPause::create();
  canskipleft_ = game().openSave().whole(save::skips, kSkips);
}

void MenuPause::step() {
  scrMasterControlScript(game(), input_);
  scr_parload(global(), partest_);
  if (paused_) {
    const int count = static_cast<int>(entries().size());
    // Adding count keeps the sum from going below zero: up from slot 0 with four entries gives (0
    // - 1 + 4) % 4, which is 3.
    slotstate_ = (slotstate_ + input_.down.press - input_.up.press + count) % count;
    if (input_.enter.press) choose(entries()[slotstate_]);
  } else if (input_.enter.press && !game().exists(Kind::oWinObject)) {
    pause();
    slotstate_ = 0;
  }
}

// A slot has no fixed meaning: slot 2 is the skip when canskiplevel is set and the main menu
// otherwise. Go through this list to turn a slot into an entry.
std::span<const MenuPause::Entry> MenuPause::entries() const {
  static constexpr std::array kPlain{Entry::resume, Entry::restart, Entry::mainMenu, Entry::quit};
  static constexpr std::array kWithSkip{Entry::resume, Entry::restart, Entry::skip, Entry::mainMenu,
                                        Entry::quit};
  if (canskiplevel) return kWithSkip;
  return kPlain;
}

std::string MenuPause::textOf(Entry entry) const {
  // Indexed by the entry's value, so the texts must keep the order of Entry. The skip text is
  // closed in the return below: with 2 left it reads SKIP STAGE [2].
  constexpr std::array kTexts{"RETURN TO GAME", "RESTART STAGE", "SKIP STAGE [", "MAIN MENU",
                              "QUIT GAME"};
  const std::string text = kTexts[indexOf(entry)];
  return entry == Entry::skip ? text + std::to_string(canskipleft_) + "]" : text;
}

void MenuPause::choose(Entry entry) {
  switch (entry) {
    case Entry::resume: return resume();
    case Entry::restart: return game().goTo(Room::rChangeRoom);
    case Entry::skip: return skipStage();
    case Entry::mainMenu: return game().goTo(Room::rTitleScreen);
    case Entry::quit: return game().endGame();
  }
}

void MenuPause::skipStage() {
  IniFile file = game().openSave();
  // Looks for the first slot that holds 0 and notes the stage there. If all three are taken, the
  // stage goes unrecorded, but the skip is still counted and carried out.
  int slot = 1;
  while (slot <= kSkips && file.number(save::skipslot(slot)) != 0) ++slot;
  if (slot <= kSkips) file.write(save::skipslot(slot), global().level);
  file.write(save::skips, --canskipleft_);
  // Needs the number of the stage being skipped, so it must come before level is raised.
  scr_skipsavecode(file, global().level);
  ++global().level;
  game().goTo(Room::rChangeRoom);
}

void MenuPause::draw(Canvas& canvas) {
  constexpr int kHeadingY = 24;
  constexpr int kTargetY = 48;
  constexpr int kFirstEntryY = 140;
  constexpr int kPitch = 12;
  OldPause::draw(canvas);
  if (!paused_) return;
  const auto write = [&](int y, const std::string& text) {
    canvas.text(game().frameView().region.corner() + Point{kPlayAreaCentre.x, y}, text);
  };
  canvas.pen = {.font = fDisplay, .horizontal = HAlign::centre};
  write(kHeadingY, "-  STAGE " + std::to_string(global().level) + "  -");
  write(kTargetY, "PRO TARGET: " + std::to_string(partest_));
  for (int row = 0; const Entry entry : entries())
    write(kFirstEntryY + kPitch * row++, textOf(entry));
  // Uses the same start and pitch as the entries, so the marks fall on the chosen row: slot 2 is
  // at 164.
  write(kFirstEntryY + kPitch * slotstate_, ">                  <");
}

void EndlessPause::create() {
  OldPause::create();
  game().create(Kind::oDialogController, position());
}

void EndlessPause::step() {
  scrMasterControlScript(game(), input_);
  if (paused_) {
    // Reads the flag and clears it at once, so that one release does not also end the next pause.
    if (std::exchange(pauserelease, false)) resume();
    return;
  }
  if (!input_.enter.press) return;
  // Has to come before the menu is created, or the menu would be deactivated with the rest.
  pause();
  game().create(Kind::oPauseMenu, position());
}

}  // namespace kablumers
