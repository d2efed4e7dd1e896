#pragma once

#include "foundation/music.h"
#include "foundation/object.h"

namespace kablumers {

/// oWrapUpObject: lets an ending's music die away over the start-up that follows it.
class WrapUp : public Object {
 public:
  void create() override {
    constexpr double kFadeMilliseconds = 900;
    fadeOutTracks(game(), std::array{Track::mBGM9, Track::mBGM10}, kFadeMilliseconds);
    game().goTo(Room::rNewSetupRoom);
  }
};

}  // namespace kablumers
