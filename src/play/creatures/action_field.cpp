/*
 * Marks the cell on which an active creature would act and turns into its block or blast once the
 * creature has gone. The creature creates the field and sets itself as `owner`; to act, it writes
 * `trigger` and destroys itself. The field then looks up by colour what to create. A block is
 * followed at once by a request for the next creature, whereas a blast makes that request itself
 * when it ends.
 */
#include "play/creatures/action_field.h"

#include "foundation/depths.h"
#include "play/stage_controller.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr Looks kBlastArea{"sSquares",
                           {{cga, "sSquaresCGA"},
                            {bit16, "sSquares16"},
                            {bit8, "sSquares8"},
                            {dungeon, "sSquaresDungeon"},
                            {neon, "sSquaresNeon"},
                            {bit1, "sSquaresCGA"},
                            {cgab, ""},
                            {nsx, ""},
                            {grass, ""},
                            {shadow, ""}}};
constexpr Looks kBlockOutline{"sBlueBlockOutline",
                              {{cga, "sBlueBlockOutlineCGA"},
                               {bit16, "sBlueSquares16"},
                               {bit8, "sBlueSquares8"},
                               {dungeon, "sBlueSquaresDungeon"},
                               {neon, "sBlueSquaresNeon"},
                               {cgab, ""},
                               {nsx, ""},
                               {grass, ""},
                               {shadow, ""}}};

constexpr FieldLooks kRed{kBlastArea, "sSquaresCGA", true};
constexpr FieldLooks kPink{{"sPinkSquares"}, "sBigSquares", true};
constexpr FieldLooks kGreen{kBlastArea, "sSquaresCGA"};
constexpr FieldLooks kBlue{kBlockOutline.with({{bit1, "sBlueBlockOutlineCGA"}}),
                           "sBlueBlockOutlineCGA"};
constexpr FieldLooks kDeepBlue{kBlockOutline.with({{normal, "sDeepBlueBlockOutline"},
                                                   {winter, "sDeepBlueBlockOutline"},
                                                   {bit1, "sDeepBlueBlockOutline"}}),
                               "sBlueBlockOutlineCGA"};
constexpr FieldLooks kLeftoverBlue{kBlockOutline};

}  // namespace

void ActionField::create() {
  animationSpeed = 0.5;
  setDepth(depth::field);
  const std::string_view look = looks_->squares[global().gamegraphics];
  if (!look.empty()) setPicture(look);
  if (!looks_->dots.empty()) applyFieldStyle();
  if (looks_->hiddenInCinema && game().exists(Kind::oCinemaObject)) visible = false;
}

// Runs only for looks with a `dots` name, and after create() has set the squares, so that the dots
// replace them. In modes other than the three tested here the dots style changes nothing.
void ActionField::applyFieldStyle() {
  const Graphics mode = global().gamegraphics;
  if (global().field == FieldStyle::off) visible = false;
  if (global().field == FieldStyle::dots && (mode == normal || mode == bit16 || mode == winter)) {
    setDepth(depth::dottedField);
    setPicture(looks_->dots);
  }
}

// A body at (100, 52) aims at (95, 47), which gives the cell at (88, 40). While it rises slower
// than 2 it aims at (95, 48) instead, which gives (88, 48).
void ActionField::endStep() {
  // A creature that acts is gone by now, so its action lands on the cell of the step before.
  if (owner) moveTo(actionCell(owner->body()));

  const ColourKinds& kinds = kindsOf(colour_);
  if (trigger == Trigger::block && kinds.block) {
    game().create(*kinds.block, position());
    requestCreature(game(), {colour_});
    destroy();
  } else if (trigger == Trigger::kablume && kinds.blast) {
    game().create(*kinds.blast, position());
    destroy();
  } else if (!owner) {
    // The owner died, switched or froze without acting, so the field goes and leaves nothing
    // behind.
    destroy();
  }
}

// A field keeps only a pointer to its looks, which must therefore outlive it, as the constants
// above do. The colour decides the result: object182 has looks of its own but creates blue's
// block.
void addActionFields(ObjectRegistry& objects) {
  using enum CreatureColour;
  objects.add<Kind::oKablumerField, ActionField>({}, red, &kRed);
  objects.add<Kind::oKablumerFieldPink, ActionField>({}, pink, &kPink);
  objects.add<Kind::oKablumerFieldGreen, ActionField>({}, green, &kGreen);
  objects.add<Kind::oKablumerBlockField, ActionField>({}, blue, &kBlue);
  objects.add<Kind::oKablumerBlockField2, ActionField>({}, deepBlue, &kDeepBlue);
  objects.add<Kind::object182, ActionField>({}, blue, &kLeftoverBlue);
}

}  // namespace kablumers
