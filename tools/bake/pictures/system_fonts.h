#pragma once

#include <map>
#include <string>

#include "pictures/font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kablumers::bake {

/// The installed typefaces "misaki" (made for 8 px) and "dotgothic" (made for 16 px).
class SystemFonts {
 public:
  SystemFonts();
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  /// The given characters at `size` pixels, with hard edges unless `smooth`.
  Font render(const std::string& name, int size, const std::u32string& characters, bool smooth);

 private:
  FT_FaceRec_* open(const std::string& name);

  FT_LibraryRec_* freeType_ = nullptr;
  std::map<std::string, FT_FaceRec_*> faces_;
};

}  // namespace kablumers::bake
