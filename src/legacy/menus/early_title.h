#pragma once

#include "foundation/input_reader.h"
#include "frontend/keyboard/menu_page.h"
#include "frontend/keyboard/title_menu.h"

namespace kablumers {

/// object118: the first title menu. It has two pages, in English only, and a DEBUG row.
class EarlyTitle : public TitleMenu {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void leaveSettings() override;

 private:
  const MenuPage& page() const;

  InputFlags input_;
};

}  // namespace kablumers
