#pragma once

#include <set>
#include <string>
#include <string_view>

#include "flow/stages/stage.h"

namespace kablumers::route {

/// The colours and pieces that a player meets in a stage, in the words of the stage table.
std::set<std::string_view> lessonsOf(const Stage& stage);

/// The lessons of a stage for its row of the table: those that no earlier stage had in bold and
/// first. Adds them to what has been seen.
std::string describeLessons(const std::set<std::string_view>& lessons,
                            std::set<std::string_view>& seen);

}  // namespace kablumers::route
