#pragma once

#include <iosfwd>
#include <vector>

#include "foundation/game.h"

namespace kablumers {

// What the driver prints about a game, one fact a line.

void printStatus(std::ostream& out, const Game& game);
void printInstances(std::ostream& out, const std::vector<Instance*>& instances);
void printTexts(std::ostream& out, const DrawList& frame);
void printSounds(std::ostream& out, const SoundState& sound);
void printPicture(std::ostream& out, const Picture& picture);

}  // namespace kablumers
