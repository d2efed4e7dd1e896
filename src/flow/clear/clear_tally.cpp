/*
 * Collects the creatures left at a clear and draws the results against a clock. Each Line carries
 * the clock value from which it shows, and draw() works everything out from clock_ and iconsShown_
 * without changing them. The caller is to tick() and then countIn() in each step: countIn() puts
 * the tick back while icons are still to come, which delays all the later lines. Points are
 * relative to the view's corner.
 */
#include "flow/clear/clear_tally.h"

#include "foundation/looks.h"
#include "foundation/text.h"
#include "play/stage_controller.h"

namespace kablumers {
namespace {

struct Line {
  int due;  ///< The clock at which it appears.
  Point at;
  Phrase words;
};

constexpr Line kHeadline{0, {160, 96}, {" STAGE CLEARED!", " ステージクリア！"}};
constexpr Line kLabel{12, {64, 120}, {"REMAINING:", "のこり:"}};
constexpr Line kRemaining{22, kLabel.at, {"REMAINING: ", "のこり: "}};
constexpr Line kRecord{26, {80, 156}, {"NEW RECORD SET!", "あたらしいレコード！"}};
constexpr Line kTarget{34, {64, 180}, {"EXPERT TARGET: ", "プロのもくてき: "}};
constexpr Line kExpertClear{ClearTally::kLastItem, {88, 196}, {" EXPERT CLEAR!", " たっせいした!"}};

constexpr int kIconsDue = 18;
constexpr Point kFirstIcon{86, 144};
constexpr Point kIconSpacing{8, 0};
constexpr Point kStarAt{80, 194};

constexpr Looks kStars{"sNewParStar",
                       {{Graphics::cga, "sNewParStarCGA"},
                        {Graphics::cgab, "sNewParStarCGAB"},
                        {Graphics::shadow, "sNewParStarShadow"},
                        {Graphics::bit1, "sNewParStar1"}}};

// Pink and deep blue have one picture for all graphics modes; green, blue and red take the mode's
// own variant. Red leaves the switch so that every path ends in a return.
std::string iconOf(CreatureColour colour, Graphics graphics) {
  const auto inMode = [graphics](const std::string& stem) {
    // The creatures of "shadow" are black, and would not show on the tally.
    return graphics == Graphics::shadow ? stem + "Tally" : withSuffix(stem, graphics);
  };
  switch (colour) {
    case CreatureColour::pink: return "sPinkPlayerStillRight16";
    case CreatureColour::green: return inMode("sGreenPlayerStillRight");
    case CreatureColour::blue: return inMode("sBluePlayerStillRight");
    case CreatureColour::deepBlue: return "sBluePlayerStillRightDeep16";
    case CreatureColour::red: break;
  }
  return inMode("sTamselStillRight");
}

Colour inkOf(const Globals& global) {
  const bool onWhite = global.gamemode == GameMode::extend && global.gamegraphics != Graphics::cgab;
  return onWhite ? kBlack : textColour(global);
}

void drawHeadline(Canvas& canvas, const Globals& global, Point viewCorner) {
  canvas.pen = centredPen(global);
  const Point at = raisedForLanguage(global, viewCorner + kHeadline.at);
  if (global.japanese()) {
    canvas.pen.colour = inkOf(global);
    canvas.text(at, kHeadline.words.japanese);
  } else {
    outlinetext(canvas, textColour(global), 1, at, kHeadline.words.english);
  }
}

void drawStar(Canvas& canvas, const Globals& global, Point at) {
  canvas.sprite(kStars[global.gamegraphics], at);
  if (global.gamegraphics == Graphics::bit8 || global.gamemode == GameMode::extend) {
    canvas.sprite("sNESParStar", at);
  }
}

}  // namespace

std::vector<CreatureColour> creaturesLeft(const Game& game) {
  const auto* controller = game.first<StageController>(Kind::oKablumerGameController);
  if (!controller) return {CreatureColour::red};
  std::vector<CreatureColour> creatures;
  for (std::size_t index = 0; index < kCreatureColourCount; ++index) {
    const auto colour = static_cast<CreatureColour>(index);
    // A negative counter is taken as none; converted to the unsigned count of insert(), it would
    // ask for a huge number of elements.
    creatures.insert(creatures.end(), std::max(controller->counter(colour), 0), colour);
  }
  return creatures;
}

void ClearTally::countIn() {
  if (clock_ < kIconsDue || iconsShown_ == creatures_.size()) return;
  // With three creatures the clock reaches 18 and drops to 17 twice; the third icon leaves it at
  // 18, and it runs on from there. With none, the check above returns at once and the clock never
  // waits.
  if (++iconsShown_ < creatures_.size()) --clock_;
}

void ClearTally::draw(Canvas& canvas, const Globals& global, Point viewCorner) const {
  const auto write = [&](const Line& line, const std::string& number = "") {
    if (clock_ < line.due) return;
    canvas.text(raisedForLanguage(global, viewCorner + line.at),
                std::string(line.words.in(global)) + number);
  };

  drawHeadline(canvas, global, viewCorner);
  canvas.pen = {.font = displayFont(global), .colour = inkOf(global)};
  // From clock 22 the line with the number is drawn at the same point, so the bare label must
  // stop.
  if (clock_ < kRemaining.due) write(kLabel);
  drawIcons(canvas, global.gamegraphics, viewCorner + kFirstIcon);
  write(kRemaining, std::to_string(creatures_.size()));
  if (results_.newrecordset) write(kRecord);
  write(kTarget, std::to_string(results_.partest));
  // The star has no Line of its own, so finished() holds it back until 42, when the words beside
  // it fall due.
  if (results_.parhit && finished()) {
    drawStar(canvas, global, viewCorner + kStarAt);
    write(kExpertClear);
  }
}

void ClearTally::drawIcons(Canvas& canvas, Graphics graphics, Point first) const {
  for (std::size_t icon = 0; icon < iconsShown_; ++icon) {
    canvas.sprite(iconOf(creatures_[icon], graphics),
                  first + kIconSpacing * static_cast<int>(icon));
  }
}

}  // namespace kablumers
