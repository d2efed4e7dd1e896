#pragma once

#include <map>
#include <string>
#include <vector>

#include "pictures/canvas.h"

namespace kablumers::bake {

/// A command that is carried out once for each chosen frame.
using FrameCommand = void (*)(Stroke&);
using FrameCommands = std::map<std::string, FrameCommand>;
/// A command that acts on the picture as a whole.
using PictureCommand = void (*)(Canvas&, Arguments&, const Line&);

extern const FrameCommands kShapeCommands;
extern const FrameCommands kStampCommands;
extern const FrameCommands kEffectCommands;
extern const std::map<std::string, PictureCommand> kPictureCommands;

/// A list of numbers, each of which must be a frame of the picture.
std::vector<int> frameList(const std::vector<std::string>& items, const Picture& picture);

}  // namespace kablumers::bake
