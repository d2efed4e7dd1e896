/*
 * Judges whether a creature's box may be at a place at a given step after the run so far. Steady
 * dangers are marked once, pixel by pixel, by the constructor; those that come and go are forecast
 * by a second playthrough that is stepped ahead on demand. `unsafe` joins the two. The constructor
 * also fills coarser planes of terrain and hazards by spot.
 */
#include "route/proof/course.h"

#include "play/hazards/turret.h"

namespace kablumers::route {
namespace {

constexpr int kCrawlerSpeed = 2;

}  // namespace

Course::Course(const Playthrough& run, const Layout& layout, const Instance& creature,
               Precision precision)
    : run_(run),
      precision_(precision),
      size_(layout.size),
      beamsFlicker_(std::ranges::count(layout.crawled, true) > 0),
      timed_(std::ranges::any_of(run.stage().pieces,
                                 [](const StagePiece& piece) {
                                   return isTurret(piece.kind) || piece.kind == Kind::oFizzlet;
                                 })),
      marks_(size_.width * size_.height),
      solid_(layout.rows()),
      deadlySpots_(layout.rows()),
      grazingSpots_(layout.rows()) {
  for (const Box& box : run.boxesOf(Kind::oSolid)) {
    markTouching(box, kSolid);
    solid_.fill(box);
  }
  for (const Box& box : run.boxesOf(Kind::oScreen)) markTouching(box, kNoBlock);
  // A waiting creature would push the active one about; it is simpler never to touch it.
  for (const Box& box : run.boxesOf(Kind::oDummyParent)) {
    if (box != creature.box()) markTouching(box, kShunned | kNoBlock);
  }
  // Hazards that come and go are left to the forecast; marking them here would close their place
  // for good.
  for (const Instance* hazard : run.deadlyHazards()) {
    if (!comesAndGoes(*hazard)) addHazard(hazard->box());
  }
  // The beams that this creature is holding open come back as soon as it sets off.
  for (const Layout::Button& button : layout.buttons) {
    // One pixel down, the box of a creature standing on a button overlaps it.
    if (!button.area.overlaps(creature.box() + kDown)) continue;
    for (const Layout::Beam& beam : layout.beams) {
      if (beam.circuit == button.circuit) addHazard(beam.box);
    }
  }
}

// A mark belongs to the top-left pixel of a creature's box, not to the area itself. If the box
// were 12 px wide, an area starting at x = 100 would be marked from x = 89, where the box just
// covers pixel 100.
void Course::markTouching(const Box& area, Mark mark) {
  const int left = std::max(0, area.left - kCreatureBox.width + 1);
  const int right = std::min(size_.width, area.right());
  const int bottom = std::min(size_.height, area.bottom());
  for (int y = std::max(0, area.top - kCreatureBox.height + 1); y < bottom; ++y) {
    for (int x = left; x < right; ++x) marks_[y * size_.width + x] |= mark;
  }
}

void Course::addHazard(const Box& box) {
  markTouching(box.grown(clearanceFor(precision_)), kShunned);
  grazingSpots_.addSpotsTouching(box);
  // A perfect player can use a spot if any pixel position in it is clear, so only hopeless spots
  // are deadly; otherwise one touching position rules the spot out.
  if (precision_ == Precision::perfect) {
    deadlySpots_.addSpotsAlwaysTouching(box);
  } else {
    deadlySpots_.addSpotsTouching(box);
  }
}

// Once a crawler may press a button, every hazard but spikes is treated as changeable, even beams
// on the other circuit.
bool Course::comesAndGoes(const Instance& hazard) const {
  if (hazard.is(Kind::oBullet) || hazard.is(Kind::oFakeFizzlet)) return true;
  return beamsFlicker_ && !hazard.is(Kind::oSpike) && !hazard.is(Kind::oSpikeRight);
}

// The last entry of `forecast_` belongs to the step at which `future_` stands, and may already
// hold boxes of bullets stopped the step before. It is completed here before `future_` moves on.
void Course::lookFurtherAhead() {
  std::vector<Box> next;
  for (const Instance* hazard : future_->deadlyHazards()) {
    if (!comesAndGoes(*hazard)) continue;
    // A crawler's follower lags a step behind when collisions are tested.
    const int lag = hazard->is(Kind::oFakeFizzlet) ? kCrawlerSpeed : 0;
    const Box box = hazard->box().grown(clearanceFor(precision_) + lag);
    forecast_.back().push_back(box);
    // A bullet still kills in the step in which it is stopped, and is gone before it can be seen.
    const auto* bullet = dynamic_cast<const Bullet*>(hazard);
    if (bullet && bullet->touches(Kind::bulletStopper, bullet->velocity)) {
      next.push_back(box + bullet->velocity);
    }
  }
  forecast_.push_back(std::move(next));
  future_->hold(kNoKeys, 1);
}

const std::vector<Box>& Course::hazardsAt(int step) {
  if (!future_) {
    future_ = std::make_unique<Playthrough>(run_.game().content(), run_.stage());
    future_->replay(run_.script());
    forecast_.emplace_back();
  }
  while (static_cast<int>(forecast_.size()) <= step + 1) lookFurtherAhead();
  return forecast_[step];
}

// Clearance is already in the marks and the forecast, so the bare box is passed. Stages without
// turrets or crawlers skip the forecast.
bool Course::unsafe(const Box& box, int step) {
  if (marked(box, kShunned)) return true;
  return timed_ && std::ranges::any_of(hazardsAt(step),
                                       [&](const Box& hazard) { return hazard.overlaps(box); });
}

}  // namespace kablumers::route
