/*
 * Holds the choice as a single flag: up or down flips it, and a confirmation stores the language
 * before the set-up room is entered.
 */
#include "foundation/startup/language_screen.h"

#include "foundation/save/settings.h"
#include "foundation/text.h"

namespace kablumers {

void LanguageScreen::create() { input_ = maskedInput(game()); }

void LanguageScreen::step() {
  scrMasterControlScript(game(), input_);
  if (input_.up.press || input_.down.press) onEnglish_ = !onEnglish_;
  if (!input_.confirmed()) return;
  setting::language.change(game(), onEnglish_ ? Language::english : Language::japanese);
  game().goTo(Room::rSetupRoom);
}

void LanguageScreen::draw(Canvas& canvas) {
  canvas.pen = {.font = fDisplayJ, .horizontal = HAlign::centre};
  canvas.text({160, 126}, "にほんご");
  canvas.pen.font = fDisplay;
  canvas.text({160, 96}, "ENGLISH");
  // The marks follow the words' heights: 94 beside ENGLISH, 132 beside the Japanese word.
  canvas.text({160, onEnglish_ ? 94 : 132}, ">           <");
}

}  // namespace kablumers
