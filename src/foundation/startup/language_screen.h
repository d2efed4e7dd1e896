#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// oLanguageSet: asks for the language when the save file says that none is set.
class LanguageScreen : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  InputFlags input_;
  bool onEnglish_ = true;
};

}  // namespace kablumers
