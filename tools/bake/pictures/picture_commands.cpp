/*
 * Carries out the commands that gather, reorder or restrict a picture's frames, or set its origin
 * and palettes. They share one signature, so that kPictureCommands can map keywords to them.
 * sequence and frame get their indices through frameList, which refuses an empty list and any
 * frame the picture lacks.
 */
#include <utility>

#include "pictures/commands.h"

namespace kablumers::bake {
namespace {

void colours(Canvas& canvas, Arguments& arguments, const Line&) {
  for (const std::string& name : arguments.rest()) canvas.addPalette(name);
}

void from(Canvas& canvas, Arguments& arguments, const Line&) {
  std::vector<Image>& frames = canvas.picture.frames;
  for (const std::string& word : arguments.rest()) {
    Picture source = canvas.select(word);
    if (frames.empty()) {
      // The first source brings its origin along with its frames; later ones add frames only.
      canvas.picture = std::move(source);
    } else {
      frames.insert(frames.end(), source.frames.begin(), source.frames.end());
    }
  }
}

void origin(Canvas& canvas, Arguments& arguments, const Line&) {
  canvas.picture.originX = arguments.number();
  canvas.picture.originY = arguments.number();
}

void sequence(Canvas& canvas, Arguments& arguments, const Line&) {
  // Rebuilding the list would leave the chosen indices of an enclosing block pointing at other
  // frames.
  if (!canvas.chosenFrames.empty()) fail("a sequence cannot stand in a frame block");
  std::vector<Image> frames;
  for (const int index : frameList(arguments.rest(), canvas.picture)) {
    // Frames are copied, not moved, because an index may occur more than once, as in "0 1 0".
    frames.push_back(canvas.picture.frames[index]);
  }
  canvas.picture.frames = std::move(frames);
}

void frame(Canvas& canvas, Arguments& arguments, const Line& line) {
  std::vector<int> chosen = frameList(arguments.rest(), canvas.picture);
  std::erase_if(chosen, [&](int index) { return !canvas.isChosen(index); });
  // An empty chosenFrames means no frame block at all, as sequence shows, so the children must not
  // run with one.
  if (chosen.empty()) return;
  // The narrower choice holds only while the children run; the outer one is put back for the lines
  // that follow.
  const auto outer = std::exchange(canvas.chosenFrames, chosen);
  canvas.run(line.children);
  canvas.chosenFrames = outer;
}

}  // namespace

std::vector<int> frameList(const std::vector<std::string>& items, const Picture& picture) {
  std::vector<int> numbers = numberList(items);
  if (numbers.empty()) fail("no frame is named");
  for (const int number : numbers) {
    if (number < 0 || number >= std::ssize(picture.frames)) {
      fail("there is no frame " + std::to_string(number));
    }
  }
  return numbers;
}

const std::map<std::string, PictureCommand> kPictureCommands{
    {"colours", colours},   {"from", from},   {"origin", origin},
    {"sequence", sequence}, {"frame", frame},
};

}  // namespace kablumers::bake
