#pragma once

#include "foundation/object.h"
#include "foundation/save/play_statistics.h"

namespace kablumers {

/// The base of the stage pause, to whose statistics every blast adds.
class StatisticsKeeper : public Object {
 public:
  PlayStatistics statistics;
};

}  // namespace kablumers
