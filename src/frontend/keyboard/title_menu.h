#pragma once

#include "foundation/object.h"

namespace kablumers {

/// What the title picture, the binding screens and the menu rows know of whichever title menu is in
/// the room. Every such menu belongs to the family Kind::titleMenu.
class TitleMenu : public Object {
 public:
  enum class Page { main, settings, eraseQuestion, erased, statistics };

  using Object::game;

  void open(Page page, int row) {
    superstate = page;
    state = row;
  }
  virtual void leaveSettings() = 0;

  Page superstate = Page::main;
  int state = 0;             ///< The cursor's row.
  bool holdoff = false;      ///< The menu is sliding away and takes no more input.
  bool suspension = false;   ///< A binding screen is open.
  bool glory = false;        ///< A second latch, set and cleared with `suspension`.
  bool testforgems = false;  ///< The gem mode is open.
};

}  // namespace kablumers
