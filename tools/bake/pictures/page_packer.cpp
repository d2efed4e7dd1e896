/*
 * Collects images by group, keeps equal ones once, and lays each group out on pages of its own.
 * The number that add returns indexes both images_ and places_. pack sizes places_ and has
 * packGroup fill it, so every add must come before pack, and place is meaningful only after it.
 */
#include "pictures/page_packer.h"

#include <algorithm>
#include <cmath>

namespace kablumers::bake {
namespace {

constexpr int kPadding = 1;
/// Small enough to be loaded between two frames; only a larger image makes a larger page.
constexpr int kPageSide = 768;

}  // namespace

int PagePacker::add(const std::string& group, Image image) {
  std::vector<int>& members = groups_[group];
  const auto twin =
      std::ranges::find_if(members, [&](int other) { return images_[other] == image; });
  if (twin != members.end()) return *twin;
  members.push_back(static_cast<int>(images_.size()));
  images_.push_back(std::move(image));
  return members.back();
}

std::vector<Page> PagePacker::pack() {
  std::vector<Page> pages;
  places_.resize(images_.size());
  // The map is walked by group name, so the page order does not depend on which group was added
  // first.
  for (const auto& [group, members] : groups_) packGroup(group, members, pages);
  return pages;
}

// Shelves, tallest images first, on pages that come out roughly square.
void PagePacker::packGroup(const std::string& group, std::vector<int> members,
                           std::vector<Page>& pages) {
  // The stable sort leaves images of equal height in the order they were added, which keeps the
  // layout repeatable.
  std::ranges::stable_sort(members, std::greater{}, [&](int i) { return images_[i].height(); });
  double area = 0;
  for (const int i : members)
    area += (images_[i].width() + kPadding) * (images_[i].height() + kPadding);
  // Sixteen images of 15 by 15 cover 16 * 256 = 4096 with padding, so shelves are 64 long.
  const int shelfLength = std::min(static_cast<int>(std::sqrt(area)), kPageSide - kPadding);

  const int firstPage = static_cast<int>(pages.size());
  std::vector<Box> extents(1);
  int x = kPadding, y = kPadding;
  for (const int i : members) {
    const int width = images_[i].width(), height = images_[i].height();
    // The first image on a shelf is accepted whatever its width; one that is too wide lengthens
    // the page instead.
    if (x > kPadding && x + width > shelfLength) {
      x = kPadding;
      // The height reached so far is the bottom of the tallest image on the shelf, padding
      // included, and so the top of the next shelf.
      y = extents.back().height;
    }
    if (y > kPadding && y + height + kPadding > kPageSide) {
      extents.emplace_back();
      x = y = kPadding;
    }
    places_[i] = {firstPage + static_cast<int>(extents.size()) - 1, {x, y, width, height}};
    x += width + kPadding;
    extents.back().width = std::max(extents.back().width, x);
    extents.back().height = std::max(extents.back().height, y + height + kPadding);
  }

  for (std::size_t i = 0; i < extents.size(); ++i) {
    pages.push_back({"pages/" + group + "-" + std::to_string(i) + ".png",
                     Image(extents[i].width, extents[i].height)});
  }
  // Drawing waits until here because the page sizes are known only once every image has its place.
  for (const int i : members) {
    pages[places_[i].page].image.draw(images_[i], places_[i].box.x, places_[i].box.y);
  }
}

}  // namespace kablumers::bake
