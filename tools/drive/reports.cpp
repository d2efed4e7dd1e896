/*
 * Prints a game's state as lines of text, each a keyword followed by its values with blanks
 * between them. The functions only read what they are given and keep nothing between calls.
 */
#include "drive/reports.h"

#include <fmt/ostream.h>

namespace kablumers {

void printStatus(std::ostream& out, const Game& game) {
  const RoomSetup& room = game.room();
  const Globals& global = game.global;
  fmt::print(out, "status room={} width={} height={} mode={} level={} graphics={} speed={}\n",
             room.name, room.size.width, room.size.height, global.gamemode.spelling(), global.level,
             global.gamegraphics.spelling(), game.speed);
}

void printInstances(std::ostream& out, const std::vector<Instance*>& instances) {
  for (const Instance* instance : instances) {
    // An instance may have no picture; "-" and frame 0 then fill the places, so that the line
    // still has nine values after its keyword.
    const Picture* picture = instance->picture();
    const Box box = instance->box();
    fmt::print(out, "instance {} {} {} {} {} {} {} {} {}\n", instance->name(), instance->x(),
               instance->y(), picture ? instance->pictureName() : "-",
               picture ? picture->frameIndex(instance->frame) : 0, box.left, box.top, box.width,
               box.height);
  }
}

void printTexts(std::ostream& out, const DrawList& frame) {
  for (const DrawCommands* layer : {&frame.room, &frame.overlay}) {
    for (const DrawCommand& command : *layer) {
      const auto* text = std::get_if<TextShape>(&command.shape);
      // Skips shapes that are not text, and texts that have a backing.
      if (!text || text->backing) continue;
      fmt::print(out, "text {} {} {} {}\n", command.at.x, command.at.y, text->font->name,
                 text->text);
    }
  }
}

void printSounds(std::ostream& out, const SoundState& sound) {
  for (const Voice& voice : sound.voices()) {
    // Three significant digits: a volume of 0.33333 is printed as 0.333.
    fmt::print(out, "sound {} {:.3g}\n", voice.sound, voice.volume);
  }
}

void printPicture(std::ostream& out, const Picture& picture) {
  fmt::print(out, "picture {} {} {} {}\n", picture.name, picture.size.width, picture.size.height,
             picture.frameCount());
}

}  // namespace kablumers
