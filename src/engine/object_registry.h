#pragma once

#include <array>
#include <type_traits>
#include <vector>

#include "engine/instance.h"

namespace kablumers {

/// Every object that can be created, by kind and by name.
class ObjectRegistry {
 public:
  /// Makes instances of object `Id` a `T(arguments...)` that belongs to the given families.
  template <Kind Id, class T, class... Arguments>
  void add(const std::vector<Kind>& families = {}, Arguments... arguments) {
    constexpr std::string_view name = enumName<Id>();
    insert({.kind = Id,
            .name = name,
            .families = families,
            .phases = phasesOf<T>(),
            .scenery = T::kScenery,
            .make = [arguments...] { return std::make_shared<T>(arguments...); }});
  }

  /// Throws std::logic_error for a kind that was never added.
  const ObjectType& operator[](Kind kind) const;
  const ObjectType* find(std::string_view name) const;
  std::vector<const ObjectType*> all() const;

 private:
  /// An event that a class merely inherits still has the type of a member of Instance.
  template <class Event>
  static constexpr bool overridden(Event /*event*/) {
    return !std::is_same_v<Event, void (Instance::*)()>;
  }

  template <class T>
  static std::bitset<kPhaseCount> phasesOf() {
    std::bitset<kPhaseCount> phases;
    phases[indexOf(Phase::input)] = overridden(&T::inputEvents);
    phases[indexOf(Phase::step)] = overridden(&T::step) && !T::kDormant;
    phases[indexOf(Phase::collide)] = overridden(&T::collide);
    phases[indexOf(Phase::endStep)] = overridden(&T::endStep);
    phases[indexOf(Phase::animate)] = !T::kScenery;
    return phases;
  }

  void insert(ObjectType type);

  std::array<ObjectType, kKindLimit> types_;
};

}  // namespace kablumers
