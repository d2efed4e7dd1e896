#include "flow/stages/stage_table.h"

#include <fmt/format.h>

#include <map>

#include "flow/stages/stage_reader.h"
#include "flow/stages/stage_room.h"
#include "foundation/expert_targets.h"

namespace kablumers {
namespace {

Room endingOf(GameMode mode) {
  if (mode == GameMode::gem) return Room::rEndGems;
  return mode == GameMode::extend ? Room::rExtendEndRoom : Room::rGameEndingRoom;
}

}  // namespace

void StageTable::load(Content& content, const std::string& folder) {
  std::map<std::string, StageId, std::less<>> owners;
  for (const StageId id : stagesIn(folder)) {
    // Each is read when it is entered, so that only the stage in play is in memory.
    const RoomSetup room{.name = loadStageHeader(folder, id).room,
                         .read = [folder, id] { return stageRoom(loadStage(folder, id)); }};
    // The table finds a stage by its name, so a room of that name would be played in its place.
    const auto [owner, isNew] = owners.try_emplace(room.name, id);
    if (const auto other = StageId::named(room.name); other || !isNew) {
      throw std::runtime_error(fmt::format("{}/{}.stage: \"room: {}\" is the room of {}", folder,
                                           id.name(), room.name,
                                           (other ? *other : owner->second).name()));
    }
    // Filed under the stage's name as well as its own, which is all the table there need be.
    content.rooms.emplace(id.name(), room);
    content.addRoom(room);
  }
}

std::optional<std::string_view> StageTable::roomFor(GameMode mode, int number) const {
  if (mode == GameMode::other) return std::nullopt;
  if (mode == GameMode::practice) mode = GameMode::normal;
  if (number == stageCount(mode) + 1) return nameOf(endingOf(mode));
  const RoomSetup* room = findNamed(content_.rooms, StageId{mode, number}.name());
  if (!room) return std::nullopt;
  return room->name;
}

void fitGraphicsToMode(Globals& global) {
  const bool hasGemPictures =
      global.gamegraphics == Graphics::winter || global.gamegraphics == Graphics::bit16;
  if (global.gamemode == GameMode::extend) global.gamegraphics = Graphics::bit16;
  if (global.gamemode == GameMode::gem && !hasGemPictures) global.gamegraphics = Graphics::normal;
}

}  // namespace kablumers
