/*
 * Moves a crawler pixel by pixel along the outline of blocks and lets it drop where the outline is
 * lost. step() spends its pixels on crawl() or drop(), which return false when they change
 * `godir`, so a new direction takes effect in the next step. What kills is a separate
 * CrawlerSting, which copies the crawler's position.
 */
#include "play/hazards/crawler.h"

#include "play/piece.h"

namespace kablumers {
namespace {

using State = Crawler::State;

// One way of crawling. From rightabove, a wall ahead leads to uptoleft, which climbs with the wall
// on its right, and the end of the floor leads to downtoright, which descends with the block on
// its left.
struct Crawl {
  Point travel;
  Point surface;
  State innerCorner;
  State outerCorner;
  int face;
};

/// In the order of State.
constexpr std::array<Crawl, 8> kCrawls{{
    {kRight, kDown, State::uptoleft, State::downtoright, 3},
    {kUp, kRight, State::leftbelow, State::rightabove, 4},
    {kLeft, kUp, State::downtoright, State::uptoleft, 0},
    {kDown, kLeft, State::rightabove, State::leftbelow, 1},
    {kLeft, kDown, State::uptoright, State::downtoleft, 5},
    {kUp, kLeft, State::rightbelow, State::leftabove, 4},
    {kRight, kUp, State::downtoleft, State::uptoright, 2},
    {kDown, kRight, State::leftabove, State::rightbelow, 1},
}};

constexpr int kFallingFace = 6;
constexpr int kCrawlSpeed = 2;
constexpr int kFallSpeed = 6;

}  // namespace

void Crawler::create() {
  setMask(kTile);
  setPicture("sFizzlet");
  animationSpeed = 0.33;
  game().create<CrawlerSting>(Kind::oFakeFizzlet, position()).leader = *this;
}

void Crawler::headLeft() {
  godir = State::leftabove;
  landsHeadingLeft_ = true;
}

bool Crawler::blockAt(Point offset) const {
  return touches(Kind::oImpassableBlock, offset) || touches(Kind::oSteelBlock, offset);
}

void Crawler::step() {
  if (game().exists(Kind::oWinObject) || blockAt({})) return;
  const bool falling = godir == State::fall;
  int pixels = falling ? kFallSpeed : kCrawlSpeed;
  while (pixels > 0 && (falling ? drop() : crawl())) --pixels;
  // One that crawls out round a block at the room's edge comes back; one that falls out does not.
  if (falling && y() > game().room().size.height) destroy();
}

bool Crawler::crawl() {
  const Crawl& way = kCrawls[indexOf(godir)];
  if (blockAt(way.surface)) {
    if (!blockAt(way.travel)) {
      moveBy(way.travel);
      return true;
    }
    godir = way.innerCorner;
  } else if (blockAt(way.surface - way.travel)) {
    // The block just passed lies diagonally behind. If it ends at x 32, a crawler heading right
    // loses the floor when its left edge reaches 32. It moves down 1 px, which brings the block's
    // side next to it, and continues as downtoright.
    moveBy(way.surface);
    godir = way.outerCorner;
  } else {
    // Losing the surface during a vertical crawl leaves the earlier value in place, and drop()
    // uses that on landing.
    if (way.travel.x != 0) landsHeadingLeft_ = way.travel == kLeft;
    godir = State::fall;
  }
  return false;
}

bool Crawler::drop() {
  if (blockAt(kDown)) {
    godir = landsHeadingLeft_ ? State::leftabove : State::rightabove;
    return false;
  }
  moveBy(kDown);
  return true;
}

void Crawler::collide() {
  // kCrawls has no row for `fall`, so backOutOf() must not look one up.
  if (godir == State::fall) return;
  for (const Kind blocks : {Kind::oImpassableBlock, Kind::oSteelBlock}) {
    forEachTouching(blocks, [&](const Instance& block) { backOutOf(block); });
  }
}

void Crawler::backOutOf(const Instance& block) {
  constexpr int kFurthest = 17;
  const Point back = -kCrawls[indexOf(godir)].travel;
  // Finds the shortest way back that ends the overlap: 3 px for a crawler that is 3 px deep. It
  // moves at least 1 px and at most 17.
  int distance = 1;
  while (distance < kFurthest && (box() + back * distance).overlaps(block.box())) ++distance;
  moveBy(back * distance);
}

void Crawler::draw(Canvas& canvas) {
  Object::draw(canvas);
  const int face = godir == State::fall ? kFallingFace : kCrawls[indexOf(godir)].face;
  canvas.sprite("sFizzletFaces", position(), {.frame = static_cast<double>(face)});
}

void CrawlerSting::create() { setMask(kTile); }

void CrawlerSting::endStep() {
  if (!leader) return destroy();
  moveTo(leader->position());
}

}  // namespace kablumers
