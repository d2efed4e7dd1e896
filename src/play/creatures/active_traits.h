#pragma once

#include <initializer_list>

#include "engine/enum_name.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

class ColourSet {
 public:
  constexpr ColourSet(std::initializer_list<CreatureColour> colours) {
    for (const CreatureColour colour : colours) members_[indexOf(colour)] = true;
  }
  constexpr bool contains(CreatureColour colour) const { return members_[indexOf(colour)]; }

 private:
  ByColour<bool> members_{};
};

/// How the five active creatures differ, beyond what they leave behind (see ColourKinds).
struct ActiveTraits {
  bool switchesWhileNotActing = false;
  /// The colours to which it can switch and go on falling at the same speed.
  ColourSet keepsSpeedForward;
  ColourSet keepsSpeedBackward;
  bool beamsEndImmunity = false;
  /// A held direction ends its idling; for the others it takes actual speed.
  bool wokenByDirection = false;
  int firstIdleWait = 0;
  int firstIdleSpread = 0;  ///< Up to this many steps are added at random.
  int laterIdleWait = 0;
  bool obeysBuilderKey = true;
  bool obeysCinemaKeys = false;
  bool has1BitKey = false;
};

inline constexpr ByColour<ActiveTraits> kActiveTraits = [] {
  using enum CreatureColour;
  return ByColour<ActiveTraits>{{
      {.switchesWhileNotActing = true,
       .keepsSpeedForward = {pink, green, deepBlue},
       .keepsSpeedBackward = {deepBlue, blue, pink},
       .beamsEndImmunity = true,
       .wokenByDirection = true,
       .firstIdleWait = 104,
       .firstIdleSpread = 104,
       .laterIdleWait = 208,
       .obeysCinemaKeys = true,
       .has1BitKey = true},
      {.switchesWhileNotActing = true,
       .keepsSpeedForward = {green, deepBlue, red},
       .keepsSpeedBackward = {red, deepBlue, blue},
       .wokenByDirection = true,
       .firstIdleWait = 104,
       .firstIdleSpread = 104,
       .laterIdleWait = 208,
       .obeysCinemaKeys = true},
      {.switchesWhileNotActing = true,
       .keepsSpeedForward = {blue, deepBlue},
       .keepsSpeedBackward = {pink, red, deepBlue},
       .beamsEndImmunity = true,
       .firstIdleWait = 208,
       .laterIdleWait = 248,
       .obeysBuilderKey = false},
      {.keepsSpeedForward = {deepBlue, red},
       .keepsSpeedBackward = {green},
       .beamsEndImmunity = true,
       .firstIdleWait = 272,
       .laterIdleWait = 240},
      {.keepsSpeedForward = {red, blue},
       .keepsSpeedBackward = {blue, green, pink},
       .firstIdleWait = 272,
       .laterIdleWait = 240},
  }};
}();

}  // namespace kablumers
