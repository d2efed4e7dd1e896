#pragma once

#include <map>

#include "route/search/effort.h"

namespace kablumers::route {

/// A situation that the search may go on from.
struct Prospect {
  Situation situation;
  Effort::Outlook outlook;
  unsigned errands;
};

/// Picks the prospects that one pass of the search keeps, depth after depth. Most are those that
/// look best, set back for resembling one already picked. The rest open up the most that none has
/// reached before, however they look, so that a route that starts the wrong way round is found.
class Selection {
 public:
  std::vector<Prospect> pick(std::vector<Prospect> pool, int count);

 private:
  void pickPromising(const std::vector<Prospect>& pool, int count, std::vector<bool>& picked);
  void pickNovel(const std::vector<Prospect>& pool, int count, std::vector<bool>& picked);
  int noveltyOf(const Prospect& prospect);
  void markReached(const Prospect& prospect);
  Plane& reachedBy(const Prospect& prospect, CreatureColour colour);

  std::map<std::pair<unsigned, CreatureColour>, Plane> reached_;  ///< By errands and colour.
};

}  // namespace kablumers::route
