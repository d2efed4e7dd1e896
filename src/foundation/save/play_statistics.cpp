/*
 * Loads, stores and advances the play clock and blast count; one table of names serves both
 * reading and writing, so the keys agree.
 */
#include "foundation/save/play_statistics.h"

#include "foundation/save/keys.h"

namespace kablumers {
namespace {

constexpr std::array<std::pair<const char*, int PlayStatistics::*>, 5> kFields{{
    {"littletimer", &PlayStatistics::littletimer},
    {"seconds", &PlayStatistics::seconds},
    {"minutes", &PlayStatistics::minutes},
    {"hours", &PlayStatistics::hours},
    {"explosions", &PlayStatistics::explosions},
}};

/// Counts one more, and says whether that filled the unit.
bool carries(int& count, int limit) {
  if (++count < limit) return false;
  count = 0;
  return true;
}

}  // namespace

PlayStatistics PlayStatistics::read(const IniFile& file) {
  PlayStatistics statistics;
  for (const auto& [name, field] : kFields) {
    statistics.*field = file.whole({save::kAchievements, name});
  }
  return statistics;
}

void PlayStatistics::write(IniFile& file) const {
  for (const auto& [name, field] : kFields) file.write({save::kAchievements, name}, this->*field);
}

void PlayStatistics::countStep() {
  // Each && goes on only when the unit before it wrapped to 0: 23 steps, 59 seconds and 59 minutes
  // become zeros and one more hour, while 10 steps just become 11.
  if (carries(littletimer, 24) && carries(seconds, 60) && carries(minutes, 60)) ++hours;
}

}  // namespace kablumers
