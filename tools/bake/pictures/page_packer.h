#pragma once

#include <map>
#include <string>
#include <vector>

#include "pictures/image.h"

namespace kablumers::bake {

struct Page {
  std::string file;
  Image image;
};

/// Lays images out on pages. Images of different groups never share a page, and equal images of
/// one group are stored once.
class PagePacker {
 public:
  struct Place {
    int page = 0;
    Box box;
  };

  /// Returns the number by which `place` finds the image after `pack`.
  int add(const std::string& group, Image image);
  std::vector<Page> pack();
  const Place& place(int number) const { return places_[number]; }

 private:
  void packGroup(const std::string& group, std::vector<int> members, std::vector<Page>& pages);

  std::vector<Image> images_;
  std::vector<Place> places_;
  std::map<std::string, std::vector<int>> groups_;
};

}  // namespace kablumers::bake
