#pragma once

#include "foundation/object.h"

namespace kablumers {

/// What the superseded pauses put behind their menus, at the corner of view 0.
inline constexpr std::string_view pauseback = "pauseback";

/// oDialogController: a speech box that types out the pages of a numbered dialog. The active
/// creature's buttons hurry and turn them.
class DialogController : public Object {
 public:
  void create() override;
  void step() override;
  void endStep() override;
  void draw(Canvas& canvas) override;

  /// Asks for a dialog, which opens in the next step.
  void begin(int sequence, Instance& speaker, int speakerHeight);
  bool running() const { return start_ == Start::running; }

  /// Holds everything else still, until scr_dialogunlock().
  void scr_dialoglock();
  void scr_dialogunlock();

 private:
  enum class Start { idle, requested, running };

  void scrMasterDialog();
  void scr_standarddialogend();
  void close();
  void placeBox(const Box& view);
  void drawBox(Canvas& canvas) const;

  int sequence_ = 0;
  Start start_ = Start::idle;
  int state_ = 0;     ///< The page, from 1.
  int nostates_ = 0;  ///< How many there are.
  std::string_view dstring_;
  double copystringPos_ = 0;  ///< How much of `dstring_` has been typed.
  bool flash_ = false;        ///< A new page begins.
  int wait_ = 0;              ///< Steps before the down key acts again.
  int triangletimer_ = 0;     ///< The next-page marker shows while this is above 0.
  bool pause_ = false;

  Handle<> talkid_;
  Point talk_;  ///< Where the speaker was last seen.
  int talkheight_ = 0;
  Box box_{0, 0, 300, 76};
  bool above_ = false;
};

}  // namespace kablumers
