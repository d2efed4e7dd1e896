#pragma once

#include "foundation/input_reader.h"
#include "play/creatures/creature.h"
#include "play/creatures/movement.h"

namespace kablumers {

class ActionField;
struct ActiveTraits;

/// The one creature that the player steers.
class ActiveCreature : public Creature {
 public:
  explicit ActiveCreature(CreatureColour colour);

  void create() override;
  void inputEvents() override;
  void step() override;
  void collide() override;

  /// As it was after its last step.
  const Body& body() const { return body_; }
  const InputFlags& input() const { return input_; }
  /// Whether it stands still while the player pans the camera.
  bool scanning() const { return scanning_; }

  bool florex = false;  ///< Set by the stage clear: it freezes at the end of its next step.

 protected:
  ActiveCreature(CreatureColour colour, const ActiveTraits& traits);

  /// All of a step that follows the reading of input. It acts only while it is inside `view`.
  void obeyInput(const View& view);
  bool isInside(const View& view) const;
  /// Gives way to waiting creatures, and dies of hazards.
  void meetOthers();

  virtual Steering steering() const;
  virtual bool mayAct() const;
  virtual void switchCreature(CycleWay way);

  Body body_;
  InputFlags input_;

 private:
  void readInput();
  void move();
  void act();
  void trySwitch();
  void updateIdle();
  void startIdle();
  void answerCinemaKeys();
  void choosePicture();
  void freeze();
  void makeWayFor(const Instance& waiting);

  const ActiveTraits& traits_;
  Handle<ActionField> field_;
  bool scanning_ = false;
  bool idling_ = false;
  int idletimer_ = 0;
  int idletimermax_ = 0;
  double framesPerStep_ = 0;
};

/// oDummyRealDummy: the still picture that the stage clear leaves of an active creature.
class FrozenBody : public Object {
 public:
  void create() override;
};

}  // namespace kablumers
