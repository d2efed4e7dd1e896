#pragma once

#include "foundation/save/settings.h"
#include "frontend/touch/touch_button.h"

namespace kablumers {

/// Steps a setting to its next value and saves it. Its picture has a frame for each value.
template <class Enum>
class SettingToggle : public TouchButton {
 public:
  using Successor = Enum (*)(Enum);

  SettingToggle(std::string_view picture, const Setting<Enum>* setting, Successor next)
      : face_(picture), setting_(*setting), next_(next) {}

  void create() override { showValue(); }

  void inputEvents() override {
    if (!pointerPressed()) return;
    const Enum value = next_(setting_.value(game()));
    if (value != Enum::other) global().*setting_.global = value;
    showValue();
    game().playEffect(Effect::sndCoin);
    setting_.store(game());
  }

 private:
  void showValue() {
    const Enum value = setting_.value(game());
    show(face_, value == Enum::other ? 0 : static_cast<int>(value));
  }

  std::string_view face_;
  const Setting<Enum>& setting_;
  Successor next_;
};

/// oFieldButton, which also shows in the panel above it the grid and the field as they are set.
class FieldToggle : public SettingToggle<FieldStyle> {
 public:
  using SettingToggle::SettingToggle;

  void draw(Canvas& canvas) override {
    constexpr Point kPanel{40, 480};
    constexpr int kFieldStyles = 3;
    SettingToggle::draw(canvas);
    const int grid = global().grid == Switch::on ? 0 : 1;
    const FieldStyle style = global().field;
    const int field = style == FieldStyle::dots ? 1 : style == FieldStyle::off ? 2 : 0;
    canvas.sprite("sOptionsSample", kPanel,
                  {.frame = static_cast<double>(grid * kFieldStyles + field)});
  }
};

/// The other way of holding the device; an unknown orientation stays as it is.
constexpr Orientation turned(Orientation orientation) {
  if (orientation == Orientation::portrait) return Orientation::landscape;
  return orientation == Orientation::landscape ? Orientation::portrait : orientation;
}

/// A button whose picture has a frame for each orientation.
class OrientedButton : public TouchButton {
 protected:
  void showOriented(std::string_view picture) {
    show(picture, global().orientation == Orientation::landscape ? 1 : 0);
  }
};

/// oBackButton: returns to the title, on Backspace too.
class BackButton : public OrientedButton {
 public:
  void create() override { showOriented("sBackButton"); }
  void inputEvents() override {
    if (pointerPressed() || devices().keyPressed(key::backspace)) {
      game().goTo(Room::rNewTitleScreen);
    }
  }
};

}  // namespace kablumers
