#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// oTitleScreenTitle: the logo. It rises into place, and slides away when the title menu does.
class TitleLogo : public Object {
 public:
  enum class State { placed, rising, snapping, resting };

  void create() override;
  void step() override;

  State state = State::placed;

 private:
  void choosePicture();
  void followMenu();
};

/// oTitleScreenPrelude: the three creatures, who pose under the logo and then drop out of sight to
/// make way for the title menu. They are seen once in a run.
class TitlePrelude : public Object {
 public:
  void create() override;
  void step() override;

 private:
  void fall();
  void end();
  void tellLogo(TitleLogo::State state);

  InputFlags input_;
  int timer_ = 42;
  double baser_ = -1.5;  ///< The falling speed.
};

/// oBlueGemHolder: runs across the title with a gem, as a hint that the gem mode is open.
class GemRunner : public Object {
 public:
  void create() override;
  void step() override;
};

}  // namespace kablumers
