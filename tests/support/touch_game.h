#pragma once

#include <gtest/gtest.h>

#include "foundation/save/keys.h"
#include "support/test_game.h"

namespace kablumers {

constexpr Point middleOf(const Box& box) {
  return box.corner() + Point{box.width / 2, box.height / 2};
}

/// The game, with a finger that finds buttons by what they are.
class TouchGame : public TestGame {
 public:
  using TestGame::TestGame;

  /// Where the middle of an instance shows on the canvas.
  Point centreOf(const Instance& instance) {
    return middleOf(instance.box()) - frameView().region.corner();
  }
  Point centreOf(Kind button) { return centreOf(*instances().all(button).at(0)); }
  void tapOn(Kind button) { tap(centreOf(button)); }

  void store(const IniKey& key, double value) { openSave().write(key, value); }
  void store(const save::Marker& marker) { store(marker.key, marker.number); }
  double stored(const IniKey& key) { return openSave().number(key); }
};

}  // namespace kablumers
