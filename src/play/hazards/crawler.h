#pragma once

#include "play/hazards/hazard.h"

namespace kablumers {

/// oFizzlet: runs along the outline of breakable blocks and small steel, round every corner.
class Crawler : public Object {
 public:
  /// Named by the way it travels and then by its own side of the surface.
  enum class State {
    rightabove,
    uptoleft,
    leftbelow,
    downtoright,
    leftabove,
    uptoright,
    rightbelow,
    downtoleft,
    fall
  };

  void create() override;
  void step() override;
  void collide() override;
  void draw(Canvas& canvas) override;

  /// Makes it start to the left instead of to the right.
  void headLeft();

  State godir = State::rightabove;

 private:
  bool blockAt(Point offset) const;
  /// One pixel; false when the step ends with it.
  bool crawl();
  bool drop();
  void backOutOf(const Instance& block);

  bool landsHeadingLeft_ = false;
};

/// oFakeFizzlet: the unseen hazard that keeps to a crawler.
class CrawlerSting : public Hazard {
 public:
  void create() override;
  void endStep() override;

  Handle<> leader;
};

}  // namespace kablumers
