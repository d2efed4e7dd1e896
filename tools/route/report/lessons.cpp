/*
 * Names what a stage brings in, from the colours of its creatures and the kinds of its pieces, and
 * formats those words for a table row. One function gathers them as a set, and the other splits
 * the set by what the caller has already seen, so rows have to be described in table order with
 * the same `seen`.
 */
#include "route/report/lessons.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kablumers::route {
namespace {

using enum Kind;

/// The pieces that teach something, in the order in which a row names them.
constexpr std::array<std::pair<Kind, std::string_view>, 18> kPieceLessons{{
    {oSpike, "spikes"},
    {oSpikeRight, "spikes"},
    {oTurretBlasterTop, "turrets"},
    {oTurretBlasterBottom, "turrets"},
    {oTurretBlasterLeft, "turrets"},
    {oTurretBlasterRight, "turrets"},
    {oFizzlet, "crawler"},
    {oRedLazerTop, "red beams"},
    {oRedThingerLeft, "red beams"},
    {oLazerBitH, "red beams"},
    {oRedSwitch, "switch"},
    {oRedButton, "red button"},
    {oBlueLazerTop, "blue beams"},
    {oBlueButton, "blue button"},
    {oGemHaver, "gems"},
    {oGemFlash, "gems"},
    {oStartingWhite, "mirror"},
    {oWhiteBlock, "mirror"},
}};

// Read by indexOf(), so the words must keep the order of the colours.
constexpr ByColour<std::string_view> kColourLessons{"red", "pink", "green", "blue", "deep blue"};

/// Where a lesson stands in a row: colours first, then pieces, each in the order above.
std::size_t rank(std::string_view lesson) {
  if (const auto colour = std::ranges::find(kColourLessons, lesson);
      colour != kColourLessons.end()) {
    return static_cast<std::size_t>(colour - kColourLessons.begin());
  }
  // Kinds that share a word take the rank of the first of them: "turrets" starts at 2 among the
  // pieces, which gives 5 + 2 = 7.
  const auto piece =
      std::ranges::find(kPieceLessons, lesson, &std::pair<Kind, std::string_view>::second);
  return kColourLessons.size() + static_cast<std::size_t>(piece - kPieceLessons.begin());
}

}  // namespace

std::set<std::string_view> lessonsOf(const Stage& stage) {
  // A word is kept once however many pieces give it. The views point at string literals, so they
  // outlive the stage.
  std::set<std::string_view> lessons;
  for (const CreatureColour colour : kColourCycle) {
    if (stage.counts[indexOf(colour)] > 0) lessons.insert(kColourLessons[indexOf(colour)]);
  }
  for (const StagePiece& piece : stage.pieces) {
    for (const auto& [kind, lesson] : kPieceLessons) {
      if (piece.kind == kind) lessons.insert(lesson);
    }
  }
  return lessons;
}

std::string describeLessons(const std::set<std::string_view>& lessons,
                            std::set<std::string_view>& seen) {
  // Inserting a lesson into `seen` both tells whether it is new and marks it as met for later
  // rows.
  std::vector<std::string_view> fresh;
  std::vector<std::string_view> known;
  for (const std::string_view lesson : lessons) {
    (seen.insert(lesson).second ? fresh : known).push_back(lesson);
  }
  // The set hands the words over alphabetically, hence the sorts. With only "red" seen, a stage
  // with red, gems and spikes gives spikes and gems in bold, then red.
  const auto byRank = [](std::string_view a, std::string_view b) { return rank(a) < rank(b); };
  std::ranges::sort(fresh, byRank);
  std::ranges::sort(known, byRank);
  std::vector<std::string> words;
  for (const std::string_view lesson : fresh) words.push_back(fmt::format("**{}**", lesson));
  for (const std::string_view lesson : known) words.emplace_back(lesson);
  return fmt::format("{}", fmt::join(words, ", "));
}

}  // namespace kablumers::route
