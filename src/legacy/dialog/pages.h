#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kablumers {

// Sample dialogs, which show what the box can hold: up to four lines of 18 letters.
inline constexpr auto scr_d10001 = std::to_array<std::string_view>({
    "THIS IS PAGE ONE.#DOWN TURNS IT.",
    "A FULL PAGE HOLDS,#AS THIS ONE SHOWS,#FOUR LINES OF TEXT#OF EIGHTEEN SIGNS.",
    "THAT IS ALL.",
});
inline constexpr auto scr_d10002 = std::to_array<std::string_view>({"ONE PAGE ONLY."});
inline constexpr auto scr_d10003 = std::to_array<std::string_view>({
    "A GREETING#GOES HERE.",
    "THE NEWS#GOES HERE.",
    "A FAREWELL#GOES HERE.",
});

/// None for a number that no dialog has.
constexpr std::span<const std::string_view> pagesOfDialog(int sequence) {
  switch (sequence) {
    case 10001: return scr_d10001;
    case 10002: return scr_d10002;
    case 10003: return scr_d10003;
    default: return {};
  }
}

}  // namespace kablumers
