/*
 * Holds the room's instances in owned_ and files plain pointers to them by family, phase, grid
 * cell and drawing order. Adding an instance files it at once, whereas removing one only marks it,
 * lowers its counts and takes it off the grid. The sweep drops the remaining pointers later and
 * then lets the instance go, so it must not run while a list is being walked.
 */
#include "engine/population.h"

namespace kablumers {
namespace {

bool matches(const Instance& instance, const Box& area, Kind family, const Instance* except) {
  // Deactivated instances stay in the grid, so existence has to be tested here.
  return instance.box().overlaps(area) && instance.is(family) && instance.exists() &&
         &instance != except;
}

bool drawnBefore(const Instance* one, const Instance* other) {
  if (one->depth() != other->depth()) return one->depth() > other->depth();
  // Serials differ, so only an instance and itself compare as equal; the sorts need not be stable.
  return one->serial() < other->serial();
}

template <class Less>
void sortWithoutRepeats(std::vector<Instance*>& instances, Less less) {
  // A search may meet one instance in several cells. Sorting puts its repeats side by side, the
  // only place where unique finds them.
  std::ranges::sort(instances, less);
  instances.erase(std::unique(instances.begin(), instances.end()), instances.end());
}

}  // namespace

Instance* Population::first(Kind family) const {
  // The count covers just those that exist, so a count above zero means that the search below
  // finds one to dereference.
  if (count(family) == 0) return nullptr;
  return *std::ranges::find_if(members_[indexOf(family)], &Instance::exists);
}

std::vector<Instance*> Population::all(Kind family) const {
  Roll found;
  std::ranges::copy_if(members_[indexOf(family)], std::back_inserter(found), &Instance::exists);
  return found;
}

std::vector<Instance*> Population::all() const {
  Roll found;
  for (const auto& instance : owned_) {
    if (instance->exists()) found.push_back(instance.get());
  }
  return found;
}

bool Population::anyIn(const Box& area, Kind family, const Instance* except) const {
  return count(family) > 0 && grid_.search(grid_.cellsUnder(area), [&](const Instance& instance) {
    return matches(instance, area, family, except);
  });
}

std::vector<Instance*> Population::allIn(const Box& area, Kind family,
                                         const Instance* except) const {
  Roll found;
  if (count(family) == 0) return found;
  grid_.search(grid_.cellsUnder(area), [&](Instance& instance) {
    if (matches(instance, area, family, except)) found.push_back(&instance);
    return false;
  });
  sortWithoutRepeats(found, [](auto* one, auto* other) { return one->serial() < other->serial(); });
  return found;
}

void Population::deactivateAllBut(const Instance& spared) {
  for (const auto& instance : owned_) {
    if (instance.get() != &spared) setState(*instance, Instance::State::deactivated);
  }
}

void Population::activate(Kind family) {
  for (Instance* member : members_[indexOf(family)]) setState(*member, Instance::State::active);
}

void Population::activateAll() {
  for (const auto& instance : owned_) setState(*instance, Instance::State::active);
}

void Population::setState(Instance& instance, Instance::State state) {
  // Destruction is final: activateAll() cannot bring back an instance that still waits to be
  // freed.
  if (instance.state_ == Instance::State::destroyed) return;
  // Worked out before the state changes, as exists() reads the old one. Activating a deactivated
  // instance gives 1 - 0 = 1; destroying it instead gives 0 - 0 = 0, because its count was already
  // taken off.
  const int change = int{state == Instance::State::active} - int{instance.exists()};
  instance.state_ = state;
  for (const Kind family : instance.type_->families) counts_[indexOf(family)] += change;
}

Instance& Population::add(std::shared_ptr<Instance> instance) {
  // Needs type_ to be set already, since index() reads it. The rising serial lets the rolls stay
  // sorted by plain appending, which the binary search in enrol() relies on.
  instance->serial_ = ++lastSerial_;
  index(*instance);
  return *owned_.emplace_back(std::move(instance));
}

void Population::index(Instance& instance) {
  const ObjectType& type = *instance.type_;
  for (const Kind family : type.families) {
    members_[indexOf(family)].push_back(&instance);
    ++counts_[indexOf(family)];
  }
  for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
    if (type.phases[phase]) phases_[phase].push_back(&instance);
  }
  if (!type.scenery) actors_.push_back(&instance);
  reshaped(instance, {});
}

void Population::remove(Instance& instance) {
  if (instance.state_ == Instance::State::destroyed) return;
  setState(instance, Instance::State::destroyed);
  // From here on reshaped() ignores the instance, so an event that still moves it cannot put it
  // back in the grid.
  grid_.move(&instance, instance.box(), {});
  if (instance.type_->scenery) sceneryCells_.clear();
  ++unfreed_;
  removedSinceSweep_ = true;
}

void Population::enrol(Instance& instance, Phase phase) {
  if (instance.state_ == Instance::State::destroyed) return;
  Roll& roll = phases_[indexOf(phase)];
  // Inserting by serial keeps turns in order of creation, and waking an instance twice still gives
  // it one place.
  const auto place = std::ranges::lower_bound(roll, instance.serial(), {}, &Instance::serial);
  if (place == roll.end() || *place != &instance) roll.insert(place, &instance);
}

void Population::reshaped(Instance& instance, const Box& before) {
  if (instance.state_ == Instance::State::destroyed) return;
  grid_.move(&instance, before, instance.box());
  if (instance.type_->scenery) sceneryCells_.clear();
}

void Population::run(Phase phase, void (Instance::*event)()) {
  const Roll& roll = phases_[indexOf(phase)];
  // Goes by index and reads the size anew, because an event may add to the roll and move its
  // storage. If C at index 1 wakes the older B, B takes index 1 and C moves to 2; the turn then
  // follows C, so C is not run twice and B waits for the next run.
  for (std::size_t turn = 0; turn < roll.size(); ++turn) {
    Instance* instance = roll[turn];
    if (instance->exists()) (instance->*event)();
    while (roll[turn] != instance) ++turn;  // It woke an older instance.
  }
}

void Population::findScenery(std::span<const Box> regions) {
  const auto cellsUnder = [&](const Box& region) { return grid_.cellsUnder(region); };
  // Changes to scenery empty sceneryCells_, so a list that may point to a destroyed piece is not
  // used again. Two empty lists would compare equal, so having no regions always rebuilds.
  if (!regions.empty() && std::ranges::equal(regions, sceneryCells_, {}, cellsUnder)) return;
  scenery_.clear();
  sceneryCells_.clear();
  for (const Box& region : regions) {
    grid_.search(sceneryCells_.emplace_back(cellsUnder(region)), [&](Instance& instance) {
      if (instance.type_->scenery) scenery_.push_back(&instance);
      return false;
    });
  }
  sortWithoutRepeats(scenery_, drawnBefore);
}

const Population::Roll& Population::drawingOrder(std::span<const Box> regions) {
  findScenery(regions);
  // All but the newest actors are usually still in order from the last step.
  const auto newest = std::ranges::is_sorted_until(actors_, drawnBefore);
  // For depths 5, 3, 1, 4 only the tail from 4 on is sorted, and the merge then gives 5, 4, 3, 1.
  std::sort(newest, actors_.end(), drawnBefore);
  std::ranges::inplace_merge(actors_, newest, drawnBefore);
  drawingOrder_.resize(actors_.size() + scenery_.size());
  std::ranges::merge(actors_, scenery_, drawingOrder_.begin(), drawnBefore);
  return drawingOrder_;
}

void Population::sweep() {
  if (!removedSinceSweep_) return;
  removedSinceSweep_ = false;
  const auto destroyed = [](const auto& instance) {
    return instance->state_ == Instance::State::destroyed;
  };
  for (Roll& roll : phases_) std::erase_if(roll, destroyed);
  std::erase_if(actors_, destroyed);

  // The long lists hold every block of a stage, so they are only gone through once it pays.
  constexpr std::size_t kSlack = 32;
  // With 800 owned instances the long lists wait until 32 + 100 = 132 are destroyed.
  if (unfreed_ < kSlack + owned_.size() / 8) return;
  // This must come before owned_ is cleared, as the test reads through these pointers.
  for (Roll& roll : members_) std::erase_if(roll, destroyed);
  std::erase_if(owned_, destroyed);
  unfreed_ = 0;
}

void Population::enterRoom(Size room) {
  Population next;
  // Carried over so that new instances still get higher serials than the persistent ones.
  next.lastSerial_ = lastSerial_;
  next.grid_ = CollisionGrid(room);
  for (auto& instance : owned_) {
    if (!instance->persistent || instance->state_ == Instance::State::destroyed) continue;
    // index() adds one to the counts whatever the state, so the instance has to be active by then.
    instance->state_ = Instance::State::active;
    next.index(*next.owned_.emplace_back(std::move(instance)));
  }
  *this = std::move(next);
}

}  // namespace kablumers
