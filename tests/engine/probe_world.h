#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/world.h"
#include "foundation/kinds.h"

namespace kablumers {

/// An object that notes each of its events, and can be given something to do in its step.
class Probe : public Instance {
 public:
  void inputEvents() override { note("input"); }
  void step() override {
    note("step");
    if (onStep) std::exchange(onStep, {})();
  }
  void collide() override { note("collide"); }
  void endStep() override { note("end"); }
  void draw(Canvas& canvas) override {
    note("draw");
    Instance::draw(canvas);
  }
  void animationEnd() override { note("looped"); }

  std::string label;
  std::vector<std::string>* log = nullptr;
  std::function<void()> onStep;  ///< Runs once.

 private:
  void note(const std::string& event) const { log->push_back(event + " " + label); }
};

class DormantScenery : public Probe {
 public:
  static constexpr bool kScenery = true;
  static constexpr bool kDormant = true;
};

/// A world of probes in the room "first", which has a twin, "second". The engine only compares
/// kinds, so any will do.
class ProbeWorld : public World {
 public:
  static constexpr Kind kProbe = Kind::oBullet;
  static constexpr Kind kWall = Kind::oSteelBlock;
  static constexpr Kind kSolid = Kind::oSolid;

  ProbeWorld() : World(probeContent(), 1) { enterRoom("first"); }

  Probe& add(std::string label, Point at = {}, Kind kind = kProbe) {
    Probe& probe = create<Probe>(kind, at);
    probe.label = std::move(label);
    probe.log = &log;
    probe.setMask({0, 0, 8, 8});
    return probe;
  }

  /// Steps, and gives the labels of the probes that had an event, in their order.
  std::string turnsIn(const std::string& event) {
    log.clear();
    step({});
    std::string labels;
    for (const std::string& entry : log) {
      if (entry.starts_with(event + " ")) labels += entry.substr(event.size() + 1);
    }
    return labels;
  }

  std::vector<std::string> log;

 private:
  static const Content& probeContent() {
    static const auto content = [] {
      auto made = std::make_unique<Content>();
      made->objects.add<kProbe, Probe>();
      made->objects.add<kWall, DormantScenery>({kSolid});
      made->pictures.pictures["sTwoFrames"] = {.name = "sTwoFrames", .frames = {{}, {}}};
      for (const char* name : {"first", "second"}) {
        made->addRoom(RoomSetup::plain(name, {1000, 600}, {320, 240}));
      }
      return made;
    }();
    return *content;
  }
};

}  // namespace kablumers
