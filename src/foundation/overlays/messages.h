#pragma once

#include <string>

#include "foundation/object.h"

namespace kablumers {

/// A text that shows for a while and then removes itself. Its creator sets `message`.
class TimedMessage : public Object {
 public:
  explicit TimedMessage(int steps) : timer_(steps) {}
  void create() override;
  void step() override;

  std::string message;

 private:
  int timer_;
};

/// oNewMessenger: outlined, in the middle of the play view.
class StageMessage : public TimedMessage {
 public:
  StageMessage() : TimedMessage(72) {}
  void draw(Canvas& canvas) override;
};

/// oMessenger: plain, in whatever colour was drawn last, centred on a point of the room.
class MenuMessage : public TimedMessage {
 public:
  MenuMessage() : TimedMessage(36) {}
  void draw(Canvas& canvas) override;

  Point drawAt;
};

}  // namespace kablumers
