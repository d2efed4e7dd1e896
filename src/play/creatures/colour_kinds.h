#pragma once

#include <optional>

#include "engine/enum_name.h"
#include "foundation/kinds.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

/// The objects that belong to a colour.
struct ColourKinds {
  Kind active;
  Kind waiting;
  Kind pad;
  Kind field;
  std::optional<Kind> block;  ///< What BLOCK leaves, if the colour can.
  std::optional<Kind> blast;  ///< What KABLUME leaves, if the colour can.
};

inline constexpr ByColour<ColourKinds> kColourKinds = [] {
  using enum Kind;
  return ByColour<ColourKinds>{{
      {oRealPlayer, oRedDummy, oStartingRed, oKablumerField, {}, oKablumion},
      {oPinkPlayer, oPinkDummy, oStartingRed, oKablumerFieldPink, {}, oKablumionPink},
      {oGreenPlayer, oGreenDummy, oStartingGreen, oKablumerFieldGreen, oGreenBlock,
       oKablumionGreen},
      {oBluePlayer, oBlueDummy, oStartingBlue, oKablumerBlockField, oBlueBlock, {}},
      {oDeepBluePlayer, oDeepBlueDummy, oStartingBlue, oKablumerBlockField2, oDeepBlueBlock, {}},
  }};
}();

constexpr const ColourKinds& kindsOf(CreatureColour colour) {
  return kColourKinds[indexOf(colour)];
}

}  // namespace kablumers
