/*
 * Builds laser beams as chains of hazards, switches them off and animates them. An emitter lays
 * the first segment, and each segment lays the next from its own create() until a receiver or the
 * room's edge ends the chain. Later changes go through flags that the objects read in their own
 * steps: `goner` removes a part, and `buttonflag` makes an emitter build again. The BeamType
 * constants tie together the kinds that belong to one beam.
 */
#include "play/lasers/beam.h"

#include "play/piece.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr int kSegmentLength = 16;

constexpr Looks withCgab(std::string_view own, std::string_view inCgab) {
  return {own, {{cgab, inCgab}}};
}

/// What differs between vertical and horizontal segments.
struct Bearing {
  Box mask;
  Looks steady;
  Looks dance;
};

constexpr Bearing kVertical{{6, 0, 4, 16},
                            withCgab("sLazerBit", "sLazerBitCGAB"),
                            withCgab("sLazerDance1", "sLazerDanceCGAB")};
constexpr Bearing kHorizontal{{0, 6, 16, 4},
                              withCgab("sLazerBitH", "sLazerBitCGAB"),
                              withCgab("sLazerDanceH", "sLazerDanceCGAB")};

// Any direction other than kDown gets the horizontal mask and pictures.
const Bearing& bearingOf(const BeamType& type) {
  return type.direction == kDown ? kVertical : kHorizontal;
}

constexpr BeamType kRedBeam{Kind::oLazerBit, kDown, Kind::oRedLazerBottom, Kind::oSmallLazerBit,
                            kVertical.steady};
constexpr BeamType kBlueBeam{Kind::oLazerBit2, kDown, Kind::oBlueLazerBottom, Kind::oSmallLazerBit2,
                             withCgab("sLazerBit2", "sLazerBitCGAB")};
constexpr BeamType kCrossBeam{
    Kind::oLazerBitHBoogie, kRight, Kind::oRedThingerRight, {}, {"sLazerBitH"}};
// It runs like the cross beam but has a segment kind of its own, so switchOffBeams() can remove
// either without the other.
constexpr BeamType kFixedBeam{
    Kind::oLazerBitH, kRight, Kind::oRedThingerRight, {}, kHorizontal.steady};

constexpr Looks kRedEnd = withCgab("sSmallLazerBit", "sSmallLazerBitCGAB");
constexpr Looks kBlueEnd = withCgab("sSmallLazerBit2", "sSmallLazerBitCGAB");
constexpr Looks kRedEmitter{"sRedThingerDown",
                            {{cga, "sRedThingerDownCGA"},
                             {cgab, "sRedThingerDownCGAB"},
                             {bit16, "sRedThingerDown16"},
                             {bit8, "sRedThingerDown8"},
                             {nsx, "sRedThingerDownMSX"},
                             {dungeon, "sRedThingerDownDungeon"},
                             {grass, "sRedThingerDown16"},
                             {neon, "sRedThingerDownNeon"},
                             {shadow, "sRedThingerDownShadow"},
                             {bit1, "sRedThingerDown1Bit"}}};
constexpr Looks kRedReceiver{"sRedThingerUp",
                             {{cga, "sRedThingerUpCGA"},
                              {cgab, "sRedThingerUpCGAB"},
                              {bit16, "sRedThingerUp16"},
                              {bit8, "sRedThingerUp8"},
                              {nsx, "sRedThingerUpMSX"},
                              {dungeon, "sRedThingerUpDungeon"},
                              {grass, "sRedThingerUp16"},
                              {neon, "sRedthingerUpNeon"},
                              {shadow, "sRedThingerUpShadow"},
                              {bit1, "sRedThingerUp1Bit"}}};
constexpr Looks kBlueEmitter{"sBlueThingerDown"};
constexpr Looks kBlueReceiver{"sBlueThingerUp"};
constexpr Looks kCrossEmitter{"sRedThingerLeft"};
constexpr Looks kCrossReceiver{"sRedThingerRight"};

void lookLikeBeam(Instance& part, const Box& mask, std::string_view picture) {
  part.setMask(mask);
  part.setDepth(depth::beam);
  part.setPicture(picture);
  part.animationSpeed = 0.667;
}

/// No button removes it, so a beam that is built anew finds the old one in place.
class EndPiece : public BeamPart {
 public:
  EndPiece(Kind receiver, const Looks* looks) : receiver_(receiver), looks_(*looks) {}

  void create() override {
    lookLikeBeam(*this, {6, 0, 4, 8}, looks_[global().gamegraphics]);
    // The last segment creates this piece at its own position, so it first moves one segment on.
    // After a segment at y 16 it covers 32 to 40 and exactly fills the gap before a receiver at
    // 40. With a receiver at 32 there is no gap, and the piece removes itself.
    moveBy(kDown * kSegmentLength);
    if (touches(receiver_) || touches(kind())) destroy();
  }

 private:
  Kind receiver_;
  const Looks& looks_;
};

}  // namespace

void BeamPart::step() {
  if (goner) destroy();
}

void BeamSegment::create() {
  // The first look lasts only until the first dance. After that, step() takes the pictures from
  // the bearing, which goes by direction and not by beam type.
  lookLikeBeam(*this, bearingOf(type_).mask, type_.firstLook[global().gamegraphics]);
  // A random start for each segment keeps the beam from dancing all at once.
  timer_ = game().random.whole(0, 89);
  extend();
}

void BeamSegment::extend() {
  const Point onward = type_.direction * kSegmentLength;
  // The receiver is tested before the room's edge, since it ends the beam even where there is room
  // to go on.
  if (touches(type_.receiver, onward)) {
    if (type_.endPiece) game().create(*type_.endPiece, position());
  } else if ((box() + onward).overlaps(Box::at({}, game().room().size))) {
    game().create(type_.segment, position() + onward);
  }
}

void BeamSegment::step() {
  constexpr int kDanceSteps = 7;
  --timer_;
  // A dance starts at 7 and ends when the timer reaches 1, so its picture shows for six steps. If
  // the new wait is 0, the test below starts another dance in the same step.
  if (dancing_ && timer_ <= 1) {
    dancing_ = false;
    timer_ = game().random.whole(0, 59);
    setPicture(bearingOf(type_).steady[global().gamegraphics]);
  }
  if (!dancing_ && timer_ <= 0) {
    dancing_ = true;
    timer_ = kDanceSteps;
    setPicture(bearingOf(type_).dance[global().gamegraphics]);
  }
  // This call acts on `goner`; without it, segments would ignore switchOffBeams().
  BeamPart::step();
}

void Emitter::create() {
  setMask(kTile);
  setDepth(depth::terrain);
  setPicture(looks_[global().gamegraphics]);
  animationSpeed = 0;
  buildBeam();
}

void Emitter::step() {
  // The exchange clears the request as it reads it, so one press builds one beam.
  if (std::exchange(buttonflag, false)) buildBeam();
}

void Emitter::buildBeam() {
  // The first segment is laid without a look for the receiver, because extend() tests only beyond
  // a segment. A receiver therefore needs at least one segment's length between it and the
  // emitter.
  game().create(type_.segment, position() + type_.direction * kSegmentLength);
}

void switchOffBeams(Game& game, Kind segment) {
  // Matches by kind alone: beams of the same kind go together, whichever emitter built them, while
  // end pieces have other kinds and stay.
  for (BeamPart* part : game.all<BeamPart>(segment)) part->goner = true;
}

void addBeams(ObjectRegistry& objects) {
  using enum Kind;
  objects.add<oRedLazerTop, Emitter>(solid(), &kRedBeam, &kRedEmitter);
  objects.add<oBlueLazerTop, Emitter>(solid(), &kBlueBeam, &kBlueEmitter);
  objects.add<oRedThingerLeft, Emitter>(solid(), &kCrossBeam, &kCrossEmitter);
  objects.add<oRedLazerBottom, Fixture>(solid(), kTile, &kRedReceiver);
  objects.add<oBlueLazerBottom, Fixture>(solid(), kTile, &kBlueReceiver);
  objects.add<oRedThingerRight, Fixture>(solid(), kTile, &kCrossReceiver);
  objects.add<oLazerBit, BeamSegment>({hazard}, &kRedBeam);
  objects.add<oLazerBit2, BeamSegment>({hazard}, &kBlueBeam);
  objects.add<oLazerBitHBoogie, BeamSegment>({hazard}, &kCrossBeam);
  objects.add<oLazerBitH, BeamSegment>({hazard}, &kFixedBeam);
  // The receiver given here must agree with the one in the BeamType, or the end piece would not
  // notice that the gap is already closed.
  objects.add<oSmallLazerBit, EndPiece>({hazard}, oRedLazerBottom, &kRedEnd);
  objects.add<oSmallLazerBit2, EndPiece>({hazard}, oBlueLazerBottom, &kBlueEnd);
}

}  // namespace kablumers
