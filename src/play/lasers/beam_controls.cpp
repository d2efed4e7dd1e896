/*
 * Works the laser beams by weight and by blast. A button looks at intervals for something resting
 * on it and acts only when the answer changes: pressing puts out the beam segments of its gates,
 * letting go flags their emitters. The switch instead waits for its goner flag, puts out one kind
 * of segment and stays as a spent piece.
 */
#include "play/lasers/beam_controls.h"

#include <span>

#include "play/lasers/beam.h"
#include "play/piece.h"
#include "play/suffixed_looks.h"
#include "play/terrain/breakable.h"

namespace kablumers {
namespace {

/// A button works every gate of its colour in the room.
struct Gate {
  Kind emitter;
  Kind segment;
};

constexpr std::array kRedGates{Gate{Kind::oRedLazerTop, Kind::oLazerBit},
                               Gate{Kind::oRedThingerLeft, Kind::oLazerBitHBoogie}};
constexpr std::array kBlueGates{Gate{Kind::oBlueLazerTop, Kind::oLazerBit2}};

/// Holds beams off while a creature or the crawler is on it.
class PressureButton : public Object {
 public:
  explicit PressureButton(std::span<const Gate> gates) : gates_(gates) {}

  void create() override {
    setMask({0, 0, 16, 8});
    setDepth(depth::terrain);
    animationSpeed = 0;
    showState();
  }

  void step() override {
    constexpr int kStepsBetweenLooks = 3;
    // The timer starts at 0, so the first step looks; after that it runs 2, 1, 0 and looks again
    // at -1, which makes one look in four steps.
    if (--timer_ >= 0) return;
    timer_ = kStepsBetweenLooks;
    const bool wasDown = down_;
    down_ = touches(Kind::oPlayerParent, kUp) || touches(Kind::oDummyParent, kUp) ||
            touches(Kind::oFizzlet, kUp);
    showState();
    if (down_ != wasDown) workGates();
  }

 private:
  void showState() {
    if (kind() == Kind::oBlueButton)
      return setPicture(down_ ? "sBlueButtonPressed16" : "sBlueButton16");
    setPicture(SuffixedLooks(down_ ? "sRedButtonPressed" : "sRedButton")[global().gamegraphics]);
  }

  void workGates() {
    for (const Gate& gate : gates_) {
      if (down_) {
        switchOffBeams(game(), gate.segment);
      } else {
        for (Emitter* emitter : game().all<Emitter>(gate.emitter)) emitter->buttonflag = true;
      }
    }
  }

  std::span<const Gate> gates_;
  int timer_ = 0;
  bool down_ = false;
};

/// Puts out the red vertical beams when a blast reaches it, and stays.
class RedSwitch : public Breakable {
 public:
  void create() override {
    setMask(kTile);
    setDepth(depth::terrain);
    setPicture(SuffixedLooks("sRedSwitch")[global().gamegraphics]);
    animationSpeed = 0.5;
  }

  void step() override {
    constexpr int kSpentFrame = 6;
    // Frames 0 to 5 loop while the switch is live; frame 6 is kept for the spent look, which is
    // set by hand below.
    if (animationSpeed > 0 && frame >= kSpentFrame) frame -= kSpentFrame;
    // Clearing the flag keeps the switch in the room, and raising it again puts the beams out once
    // more.
    if (!std::exchange(goner, false)) return;
    switchOffBeams(game(), Kind::oLazerBit);
    frame = kSpentFrame;
    animationSpeed = 0;
  }
};

}  // namespace

void addBeamControls(ObjectRegistry& objects) {
  objects.add<Kind::oRedButton, PressureButton>(solid(), std::span(kRedGates));
  objects.add<Kind::oBlueButton, PressureButton>(solid(), std::span(kBlueGates));
  objects.add<Kind::oRedSwitch, RedSwitch>(solid({Kind::oImpassableBlock}));
}

}  // namespace kablumers
