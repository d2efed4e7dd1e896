/*
 * Draws a picture by running the lines of its definition in order. drawPicture() sets up palettes
 * and blank frames from the heading, then Canvas::run() hands each line to runLine(), which either
 * acts on the whole Canvas or goes through runOnFrames() to build a Stroke for each chosen frame.
 * The frames in Canvas::picture are the shared state: a line works on what earlier lines left
 * there.
 */
#include "pictures/canvas.h"

#include <algorithm>
#include <numeric>

#include "pictures/commands.h"

namespace kablumers::bake {
namespace {

/// The numbers of the frames that "NAME" or "NAME:LIST" picks from a picture.
std::vector<int> pickedFrames(const std::string& word, const Picture& picture) {
  const std::size_t colon = word.find(':');
  if (colon != std::string::npos) return frameList(split(word.substr(colon + 1), ','), picture);
  std::vector<int> all(picture.frames.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

FrameCommand findFrameCommand(const std::string& keyword) {
  for (const FrameCommands* commands : {&kShapeCommands, &kStampCommands, &kEffectCommands}) {
    if (commands->contains(keyword)) return commands->at(keyword);
  }
  fail("unknown command '" + keyword + "'");
}

void runOnFrames(Canvas& canvas, const Line& line) {
  // The tables are searched in a fixed order, so a keyword held by two of them would go to the
  // first.
  const FrameCommand command = findFrameCommand(line.keyword());
  std::vector<Image>& frames = canvas.picture.frames;
  if (frames.empty()) fail("give the picture a size, or begin it with grid or from");
  const int count = static_cast<int>(frames.size());
  for (int i = 0; i < count; ++i) {
    if (!canvas.isChosen(i)) continue;
    const FrameFacts facts{i, count, frames[i].width(), frames[i].height()};
    // The words are parsed anew for each frame, so that f*2 gives 0, 2, 4 and so on. The Stroke
    // refers to an element of `frames`, so nothing may resize that vector while a command runs.
    Stroke stroke{canvas, line, Arguments(line, facts), i, frames[i]};
    command(stroke);
    stroke.arguments.finish();
  }
}

void runLine(Canvas& canvas, const Line& line) {
  const std::string keyword = line.keyword();
  const bool takesBlock = keyword == "grid" || keyword == "layer" || keyword == "frame";
  // Catches both mistakes at once: a block command without a block, and a block below any other
  // command.
  if (takesBlock == line.children.empty()) {
    fail("'" + keyword + (takesBlock ? "' needs" : "' takes no") + " indented lines below it");
  }
  // Only a grid on a picture without frames creates them; once there are frames, the keyword is
  // looked up like any other.
  if (keyword == "grid" && canvas.picture.frames.empty()) {
    Arguments(line).finish();
    canvas.picture.frames = parseGrid(line.children, canvas.palette);
  } else if (kPictureCommands.contains(keyword)) {
    Arguments arguments(line);
    kPictureCommands.at(keyword)(canvas, arguments, line);
    arguments.finish();
  } else {
    runOnFrames(canvas, line);
  }
}

// The atlas index states one size for a picture, taken from its first frame, so all the others
// have to agree with it.
void requireOneSize(const std::vector<Image>& frames) {
  if (frames.empty()) fail("the picture has no frames");
  for (const Image& frame : frames) {
    if (frame.pixels().empty()) fail("the picture has no size");
    if (frame.width() != frames[0].width() || frame.height() != frames[0].height()) {
      fail("the frames differ in size");
    }
  }
}

}  // namespace

Picture Canvas::select(const std::string& word) const {
  const Picture& whole = find(word.substr(0, word.find(':')));
  Picture selection{{}, whole.originX, whole.originY};
  for (const int index : pickedFrames(word, whole)) selection.frames.push_back(whole.frames[index]);
  return selection;
}

const Image& Canvas::frameOf(const std::string& word, int index) const {
  const Picture& whole = find(word.substr(0, word.find(':')));
  const std::vector<int> picked = pickedFrames(word, whole);
  const int count = static_cast<int>(picked.size());
  // The second modulo brings negative indices into range: with 3 frames picked, -1 gives 2 and 4
  // gives 1.
  return whole.frames[picked[(index % count + count) % count]];
}

bool Canvas::isChosen(int frame) const {
  return chosenFrames.empty() || std::ranges::count(chosenFrames, frame) > 0;
}

void Canvas::addPalette(const std::string& name) {
  // A later palette overrides the names it shares with an earlier one.
  for (const auto& [key, value] : library.palette(name, folder)) palette[key] = value;
}

void Canvas::run(const std::vector<Line>& lines) {
  for (const Line& line : lines) atLine(line, [&] { runLine(*this, line); });
}

void Stroke::put(const Image& source, int x, int y, Mode mode) {
  constexpr int kHundred = 100;
  const int asked = arguments.choice("mode", {"", "over", "inside", "behind", "erase", "replace"});
  // Place 0 means that no mode was given and the caller's stays. The others are cast to Mode less
  // one, so the list must keep the order of that enum.
  if (asked > 0) mode = static_cast<Mode>(asked - 1);
  // A percentage, multiplied before it is divided, since 50 / 100 alone would be 0 in whole
  // numbers.
  const int alpha =
      std::clamp(arguments.option("alpha", kHundred), 0, kHundred) * kOpaque / kHundred;
  // With `wrap`, nine copies are drawn one frame size apart, so what leaves at one edge comes in
  // at the opposite one.
  const int reach = arguments.flag("wrap") ? 1 : 0;
  for (int row = -reach; row <= reach; ++row) {
    for (int column = -reach; column <= reach; ++column) {
      image.draw(source, x + column * image.width(), y + row * image.height(), mode, alpha);
    }
  }
}

Picture drawPicture(const Definition& definition, Library& library) {
  Canvas canvas{library, definition.folder};
  for (const std::string& name : definition.palettes) canvas.addPalette(name);
  Arguments heading(definition.line);
  heading.word();
  // After the name, "16 16 8" makes eight blank frames of 16 by 16, "16 16" makes one, and nothing
  // leaves the size to the first command.
  if (heading.remaining() > 0) {
    const Image blank{heading.number(), heading.number()};
    canvas.picture.frames.assign(heading.remaining() > 0 ? std::max(heading.number(), 0) : 1,
                                 blank);
  }
  heading.finish();
  canvas.run(definition.line.children);
  requireOneSize(canvas.picture.frames);
  return std::move(canvas.picture);
}

}  // namespace kablumers::bake
