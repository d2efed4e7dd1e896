#pragma once

#include <optional>

#include "foundation/looks.h"
#include "play/hazards/hazard.h"

namespace kablumers {

/// A kind of beam: what it is made of and where it runs.
struct BeamType {
  Kind segment;
  Point direction;
  Kind receiver;
  std::optional<Kind> endPiece;  ///< Closes a gap of less than a segment before the receiver.
  Looks firstLook;
};

/// Any piece of a beam.
class BeamPart : public Hazard {
 public:
  void step() override;

  bool goner = false;  ///< It goes in its next step.
};

/// 16 px of a beam. Creating one creates all the rest, up to the receiver or the room's edge.
class BeamSegment : public BeamPart {
 public:
  explicit BeamSegment(const BeamType* type) : type_(*type) {}

  void create() override;
  void step() override;

 private:
  void extend();

  const BeamType& type_;
  int timer_ = 0;
  bool dancing_ = false;
};

/// Builds its beam when it is created, and again whenever a button asks.
class Emitter : public Object {
 public:
  Emitter(const BeamType* type, const Looks* looks) : type_(*type), looks_(*looks) {}

  void create() override;
  void step() override;

  bool buttonflag = false;  ///< It builds its beam anew in its next step.

 private:
  void buildBeam();

  const BeamType& type_;
  const Looks& looks_;
};

/// Makes every segment of a kind in the room go.
void switchOffBeams(Game& game, Kind segment);

/// Adds the beams with their emitters and receivers.
void addBeams(ObjectRegistry& objects);

}  // namespace kablumers
