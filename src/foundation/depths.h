#pragma once

/// The drawing order of everything, from the back to the front. Whatever sets no depth has 0.
namespace kablumers::depth {

inline constexpr int scanlines = 1000;  ///< First of the overlays, so that the console covers it.
inline constexpr int sky = 100;
inline constexpr int secret = 30;  ///< Under the blocks that hide it.
inline constexpr int titlePicture =
    25;  ///< Under the credit line that the title menu writes on it.
inline constexpr int field = 20;
inline constexpr int beam = 15;
inline constexpr int terrain = 10;
inline constexpr int decal = 8;
inline constexpr int bullet = 6;
inline constexpr int piece = 4;
inline constexpr int waitingCreature = -2;
inline constexpr int creature = -4;
inline constexpr int dottedField = -14;
inline constexpr int blast = -20;
inline constexpr int particle = -30;
inline constexpr int marker = -40;
inline constexpr int hud = -100;
inline constexpr int iris = -150;
inline constexpr int notice = -200;
inline constexpr int fade = -300;
inline constexpr int saveNotice = -400;  ///< Seen through fades too.

}  // namespace kablumers::depth
