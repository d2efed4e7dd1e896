#include "frontend/touch/followers.h"

#include "frontend/touch/list_layout.h"

namespace kablumers {
namespace {

/// Later stages than this make the list open further down.
constexpr int kStagesInFirstView = 20;
constexpr int kHighestRest = 360;

}  // namespace

void DragFollower::create() {
  using namespace listLayout;
  if (global().level > kStagesInFirstView) {
    moveTo({x(), kFirstButton.y + global().level * kPitch.y / kColumns});
  }
}

void DragFollower::inputEvents() {
  if (devices().mousePressed()) grab();
  if (devices().mouseReleased() && pressedAt_) fling();
}

void DragFollower::grab() {
  moveTo(world().pointer());
  pressedAt_ = y();
  heightOnCanvas_ = y() - game().frameView().region.top;
}

void DragFollower::fling() {
  const int landing = y() + (*pressedAt_ - world().pointer().y) * 3 / 2;
  pressedAt_.reset();
  moveTo({x(), std::max(landing, kHighestRest)});
  // Being held back from the top must not push the list down.
  heightOnCanvas_ += y() - landing;
}

void DragFollower::endStep() {
  View& view = game().frameView();
  const int toCentre = view.region.height / 2 - heightOnCanvas_;
  view.follow(position() + Point{0, toCentre}, world().room().size);
}

}  // namespace kablumers
