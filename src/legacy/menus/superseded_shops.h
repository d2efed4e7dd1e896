#pragma once

#include "frontend/keyboard/graphics_shop.h"

namespace kablumers {

// The graphics shop, going back in time.

/// object167: in English only, and without the four modes that the hidden disks give.
ShopRules shopBeforeDisks();
/// oSpecialObjectWatchYourselfCounselor: the secondary modes are on sale from the start too.
ShopRules shopBeforeSecondaryModes();
/// oSpecialObjectPreFuckery: six modes, of which WINTER costs two coins.
ShopRules firstShop();

}  // namespace kablumers
