#pragma once

namespace kablumers {

/// Key codes, as the save file stores them. A letter or a digit has the code of its ASCII capital.
namespace key {
inline constexpr int kLimit = 256;

inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int numpadPlus = 107;
inline constexpr int numpadDecimal = 110;

constexpr int numpad(int digit) { return 96 + digit; }
/// The function keys F1 to F12.
constexpr int f(int number) { return 111 + number; }
}  // namespace key

/// Gamepad button codes, as the save file stores them.
namespace pad {
inline constexpr int kSlots = 3;
inline constexpr int kButtonCount = 16;

inline constexpr int face1 = 32769;  ///< Bottom; then right, left and top.
inline constexpr int face2 = 32770;
inline constexpr int face3 = 32771;
inline constexpr int face4 = 32772;
inline constexpr int leftShoulder = 32773;
inline constexpr int rightShoulder = 32774;
inline constexpr int leftTrigger = 32775;
inline constexpr int rightTrigger = 32776;
inline constexpr int select = 32777;
inline constexpr int start = 32778;
inline constexpr int leftStick = 32779;
inline constexpr int rightStick = 32780;
inline constexpr int up = 32781;
inline constexpr int down = 32782;
inline constexpr int left = 32783;
inline constexpr int right = 32784;
}  // namespace pad

}  // namespace kablumers
