#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/collision_grid.h"
#include "engine/instance.h"

namespace kablumers {

/// The instances of a room, and the indexes that find them by family, place and phase.
/// Queries see only what exists, and give it in order of creation.
class Population {
 public:
  int count(Kind family) const { return counts_[indexOf(family)]; }
  Instance* first(Kind family) const;
  std::vector<Instance*> all(Kind family) const;
  std::vector<Instance*> all() const;

  bool anyIn(const Box& area, Kind family, const Instance* except = nullptr) const;
  std::vector<Instance*> allIn(const Box& area, Kind family,
                               const Instance* except = nullptr) const;

  /// Switches everything else off: it keeps its fields but does not exist until it is activated.
  void deactivateAllBut(const Instance& spared);
  void activate(Kind family);
  void activateAll();

 private:
  friend class Instance;
  friend class World;
  using Roll = std::vector<Instance*>;

  Instance& add(std::shared_ptr<Instance> instance);
  void index(Instance& instance);
  void remove(Instance& instance);
  void enrol(Instance& instance, Phase phase);
  /// The instance's box or depth has changed.
  void reshaped(Instance& instance, const Box& before);
  void setState(Instance& instance, Instance::State state);

  /// Gives each instance its turn, including those that are created or woken on the way.
  void run(Phase phase, void (Instance::*event)());
  /// What has to be drawn for these regions of the room, deepest first.
  const Roll& drawingOrder(std::span<const Box> regions);
  void findScenery(std::span<const Box> regions);

  /// Frees destroyed instances; plain pointers to them end here.
  void sweep();
  /// Keeps only the persistent instances.
  void enterRoom(Size room);

  std::vector<std::shared_ptr<Instance>> owned_;
  std::uint64_t lastSerial_ = 0;
  std::size_t unfreed_ = 0;  ///< Destroyed instances that `owned_` and `members_` still hold.
  bool removedSinceSweep_ = false;

  std::array<Roll, kKindLimit> members_;
  std::array<int, kKindLimit> counts_{};
  std::array<Roll, kPhaseCount> phases_;
  CollisionGrid grid_;

  Roll actors_;                    ///< Everything but scenery.
  Roll scenery_;                   ///< The scenery that is filed in `sceneryCells_`.
  std::vector<Box> sceneryCells_;  ///< Emptied whenever scenery changes.
  Roll drawingOrder_;
};

}  // namespace kablumers
