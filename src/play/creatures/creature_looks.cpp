/*
 * Builds the names of creature pictures and picks those of death bursts. A creature's name is put
 * together from a stem, a pose word, a facing word and a mode suffix, with tables for what differs
 * by colour. Bursts have whole names in a table by colour and mode. A mode without a creature
 * picture yields no value, on which Creature::showPose() leaves the picture as it is.
 */
#include "play/creatures/creature_looks.h"

#include "foundation/looks.h"

namespace kablumers {
namespace {

using enum Graphics;

// Indexed by Pose, and the words below by Facing, so their order must match the enumerators.
constexpr std::array kPoseWords{"Still", "Walk", "Jump", "Idle"};
constexpr std::array kFacingWords{"Left", "Right"};
// In these modes idle falls back to the still picture.
constexpr std::array kModesWithoutIdle{cga, cgab, bit8, nsx, shadow};

// The parts of a colour's picture names. Pink shares red's stems except in bit16, and deep blue
// differs from blue there only by its suffix.
struct Wardrobe {
  std::string_view stem;
  std::string_view normalIdleStem;
  std::string_view stem16;  ///< With the next, the name of its "16bit" pictures.
  std::string_view suffix16;
  bool has1Bit;
  std::string_view defaultPicture;
};

// Rows follow the order of CreatureColour, by which they are indexed.
constexpr ByColour<Wardrobe> kWardrobes{{
    {"sTamsel", "sRedKablumer", "sTamsel", "16", true, "sTamselStillRight"},
    {"sTamsel", "sRedKablumer", "sPinkPlayer", "16", false, "sPinkPlayerStillRight16"},
    {"sGreenPlayer", "sGreenKablumer", "sGreenPlayer", "16", true, "sGreenPlayerStillRight"},
    {"sBluePlayer", "sBlueKablumer", "sBluePlayer", "16", true, "sBluePlayerStillRight"},
    {"sBluePlayer", "sBlueKablumer", "sBluePlayer", "Deep16", false, "sBluePlayerStillRightDeep16"},
}};

constexpr Looks kRedBurst{"sRedParticle",
                          {{cga, "sPurpleParticle"},
                           {cgab, "sRedCGAParticle"},
                           {bit16, "sRedParticle16"},
                           {bit8, "sRedParticle8"},
                           {nsx, "sRedParticleMSX"},
                           {dungeon, "sRedParticleDungeon"},
                           {grass, "sRedParticle16"},
                           {neon, "sRedNeonParticle"},
                           {shadow, "sBlackParticle"},
                           {bit1, "sWhiteParticle"}}};
constexpr Looks kGreenBurst{"sGreenParticle",
                            {{cga, "sWhiteParticle"},
                             {cgab, "sGreenCGAParticle"},
                             {bit16, "sGreenParticle16"},
                             {bit8, "sGreenParticle8"},
                             {nsx, "sGreenParticleMSX"},
                             {dungeon, "sGreenParticleDungeon"},
                             {grass, "sGreenParticle16"},
                             {neon, "sGreenNeonParticle"},
                             {shadow, "sBlackParticle"},
                             {bit1, "sWhiteParticle"}}};
constexpr Looks kBlueBurst{"sBlueParticle",
                           {{cga, "sCyanParticle"},
                            {cgab, "sBrownParticle"},
                            {bit16, "sCyanParticle16"},
                            {bit8, "sCyanParticle8"},
                            {nsx, "sCyanParticleMSX"},
                            {dungeon, "sBlueParticleDungeon"},
                            {grass, "sCyanParticle16"},
                            {neon, "sBlueNeonParticle"},
                            {shadow, "sBlackParticle"},
                            {bit1, "sWhiteParticle"}}};

// Also in colour order: pink and deep blue take the bursts of red and blue, with names of their
// own in bit16 and bit1.
constexpr ByColour<Looks> kBursts{
    kRedBurst, kRedBurst.with({{bit16, "sPinkParticle"}, {bit1, "sRedParticle"}}), kGreenBurst,
    kBlueBurst, kBlueBurst.with({{bit16, "sDeepBlueParticle"}, {bit1, "sBlueParticle"}})};

}  // namespace

// In bit16, green walking left gives "sGreenPlayerWalkLeft16" and deep blue
// "sBluePlayerWalkLeftDeep16". Idle is turned into still before the name is begun, so the pose
// word and the stem agree.
std::optional<std::string> creaturePicture(CreatureColour colour, Pose pose, Facing facing,
                                           Graphics mode) {
  const Wardrobe& wardrobe = kWardrobes[indexOf(colour)];
  // Pink and deep blue have no bit1 pictures, so there they get no value.
  if (mode == other || (mode == bit1 && !wardrobe.has1Bit)) return {};
  if (pose == Pose::idle && std::ranges::count(kModesWithoutIdle, mode) > 0) pose = Pose::still;

  std::string name(mode == bit16 ? wardrobe.stem16 : wardrobe.stem);
  // Only normal mode has a separate stem for idle: red facing right starts as
  // "sRedKablumerIdleRight".
  if (mode == normal && pose == Pose::idle) name = wardrobe.normalIdleStem;
  name.append(kPoseWords[indexOf(pose)]).append(kFacingWords[indexOf(facing)]);
  // This one name is spelt differently from what the parts would give. The test has to come before
  // the suffix is added.
  if (mode == winter && name == "sTamselJumpLeft") return "sTamselJumpLetWinter";
  return name.append(mode == bit16 ? wardrobe.suffix16 : kSuffixes[mode]);
}

// The view points into a string literal, so it stays valid after the call.
std::string_view defaultCreaturePicture(CreatureColour colour) {
  return kWardrobes[indexOf(colour)].defaultPicture;
}

std::string_view deathBurstPicture(CreatureColour colour, Graphics mode) {
  return kBursts[indexOf(colour)][mode];
}

}  // namespace kablumers
