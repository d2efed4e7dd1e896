#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oGrassController: lays the turf and scatters the clouds of the "grass" mode.
class Summer : public Object {
 public:
  void create() override;
};

/// oClouds: stands still, and keeps clear of the clouds that came before it.
class Cloud : public Object {
 public:
  static constexpr bool kScenery = true;

  void create() override;
};

}  // namespace kablumers
