#pragma once

#include <array>
#include <string_view>

#include "foundation/save/keys.h"
#include "foundation/text.h"

namespace kablumers {

/// How many coins the milestones of the whole game award.
inline constexpr int kCoinsInTheGame = 11;

/// One look of the game, as the shops sell and show it.
struct GraphicsMode {
  Graphics mode;
  Phrase label;
  int cost = 0;                          ///< In coins; a free mode is owned once it is offered.
  bool secondary = false;                ///< Offered only to an owner of "cga" or "16bit".
  const save::Marker* marker = nullptr;  ///< Offered only while this is set.
  Point cell;                            ///< Its place on the touch screen.
  int frame = 0;                         ///< Its picture among the frames of the touch button.
  std::string_view preview;              ///< Its picture in the keyboard shop.

  bool offered(const IniFile& file) const;
  bool owned(const IniFile& file) const;
  /// Pays for it and marks it owned, without selecting it. With too few coins nothing changes and
  /// the answer is false.
  bool buy(IniFile& file) const;
};

/// Every mode, in the order of the keyboard shop's rows.
// clang-format off
inline constexpr std::array<GraphicsMode, indexOf(Graphics::other)> kGraphicsModes{{
  // mode             label                      cost secondary marker       cell   frame  preview
  {Graphics::normal,  {"EGA", "EGA"},            0, false, nullptr,           {360, 340},  0, "sNormalGraphics"},
  {Graphics::cga,     {"CGA", "CGA"},            1, false, nullptr,           {160, 340},  1, "sCGAGraphics"},
  {Graphics::bit16,   {"VGA", "VGA"},            2, false, nullptr,           {560, 340},  2, "s16Graphics"},
  {Graphics::winter,  {"WINTER", "ふゆ"},        1, true,  nullptr,           {160, 552},  4, "sWinterGraphics"},
  {Graphics::shadow,  {"SHADOW", "かげ"},        2, true,  nullptr,           {560, 552},  3, "sShadowGraphics"},
  {Graphics::neon,    {"NEON", "90ねんだい"},    2, true,  nullptr,           {360, 552},  5, "sNeonGraphics"},
  {Graphics::cgab,    {"CGA_0", "CGA　II"},      1, false, &save::secret1,    {160, 764},  6, "sCGABGraphics"},
  {Graphics::bit8,    {"PORT", "ファミ"},        1, false, &save::secret2,    {560, 976},  7, "sUhOh8bit"},
  {Graphics::bit1,    {"1-BIT", "1B"},           0, false, &save::secret7983, {160, 976},  8, "s1BitGraphics"},
  {Graphics::nsx,     {"NSX", "NSX"},            0, false, &save::secret36,   {360, 976},  9, "sNSXGraphics"},
  {Graphics::grass,   {"GRASS", "くさ"},         0, false, &save::secret28,   {360, 764}, 10, "sGrassGraphics"},
  {Graphics::dungeon, {"DUNGEON", "ダンジョン"}, 0, false, &save::secret773,  {560, 764}, 11, "sDungeonGraphics"},
}};
// clang-format on

/// The table's row for a mode; that of "normal" for an unknown word, which is drawn like it.
const GraphicsMode& graphicsMode(Graphics mode);

}  // namespace kablumers
