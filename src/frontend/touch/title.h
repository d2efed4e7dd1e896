#pragma once

#include "frontend/touch/launching_screen.h"
#include "frontend/touch/touch_button.h"

namespace kablumers {

/// oNewTitleScreenObject: resets the run and lays out the buttons that progress has earned.
class TouchTitle : public LaunchingScreen {
 public:
  void create() override;
  void step() override;

  bool takesTaps() const { return holdup_ < 0 && !global().menulock; }

 private:
  int holdup_ = 4;  ///< Gives a finger that is still down from the last screen time to lift.
};

/// A button of the title. It acts for as long as the pointer is held over it.
class TitleButton : public TouchButton {
 public:
  explicit TitleButton(std::string_view picture) : face_(picture) {}
  void create() override { show(face_); }
  void inputEvents() override;

 private:
  virtual void act(TouchTitle& title) = 0;

  std::string_view face_;
};

class NewGameButton : public TitleButton {
 public:
  NewGameButton() : TitleButton("sNewGameButton") {}

 private:
  void act(TouchTitle& title) override;
};

class ContinueButton : public TitleButton {
 public:
  ContinueButton() : TitleButton("sContinueButton") {}

 private:
  void act(TouchTitle& title) override;
};

/// Leaves for another screen at once.
class ScreenButton : public TitleButton {
 public:
  ScreenButton(std::string_view picture, Room screen) : TitleButton(picture), screen_(screen) {}

 private:
  void act(TouchTitle& /*title*/) override { game().goTo(screen_); }

  Room screen_;
};

/// oKablumersAre: shows a newcomer what each colour does, in three films on a board.
class ColourGuide : public Object {
 public:
  void create() override { setPicture("sGuideFilms"); }
  void draw(Canvas& canvas) override {
    canvas.sprite("sKablumersAre", position(), {.scale = {2, 2}});
    canvas.sprite(*picture(), position(), {.frame = frame, .scale = {2, 2}});
  }
};

}  // namespace kablumers
