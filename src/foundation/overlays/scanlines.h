#pragma once

#include "foundation/depths.h"
#include "foundation/object.h"
#include "foundation/overlays/save_notice.h"
#include "foundation/save/settings.h"

namespace kablumers {

/// oScanlines: dark lines over the whole picture, switched with F10. One lives for the whole run.
class Scanlines : public Object {
 public:
  void create() override {
    persistent = true;
    setDepth(depth::scanlines);
  }

  void step() override {
    // The one instance that every room has, and that the pause leaves running.
    if (const auto trouble = game().untoldSaveTrouble()) {
      game().create<SaveNotice>(Kind::oSaveNotice).trouble = *trouble;
    }
    if (devices().keyPressed(key::f(10))) {
      setting::scanlines.change(game(), toggled(global().scanlines));
    }
  }

  void drawOverlay(Canvas& canvas) override {
    if (global().scanlines == Switch::on) canvas.sprite("sScanlines", {});
  }
};

}  // namespace kablumers
