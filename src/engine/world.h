#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content.h"
#include "engine/input_state.h"
#include "engine/population.h"
#include "engine/random.h"
#include "engine/sound_state.h"

namespace kablumers {

/// A running game: input snapshots go in, draw lists and sound states come out, and nothing else
/// but the seed decides what happens.
class World {
 public:
  static constexpr int kNormalSpeed = 24;

  World(const Content& content, std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  virtual ~World() = default;

  /// Runs one step: the phases, the views, drawing, animation, and the room change if one was
  /// asked.
  void step(const InputSnapshot& snapshot);
  /// What the last step drew.
  const DrawList& drawList() const { return drawList_; }

  /// Changes room at the end of this step; the last request wins.
  void goToRoom(std::string_view name);
  void restartRoom() { nextRoom_ = room_; }
  /// Changes room now. This is for whoever runs the world, between two steps.
  void enterRoom(const RoomSetup& room);
  void enterRoom(std::string_view name) { enterRoom(roomNamed(name)); }
  /// Changes room now, taking along a new instance of that kind, which stays there even if its
  /// create() asks for another room: the way to look at a screen that sends the game on at once.
  Instance& enterRoomShowing(const RoomSetup& room, Kind kind);
  const RoomSetup& room() const { return room_; }
  /// Puts the canvas, touch keys, views, backdrop, palette and speed back as the room's start found
  /// them.
  void resetToRoomSetup();

  /// Makes an instance and runs its create() before returning.
  template <class T = Instance>
  T& create(Kind kind, Point at = {}) {
    return dynamic_cast<T&>(spawn(kind, at));
  }
  bool exists(Kind family) const { return instances_.count(family) > 0; }
  /// The oldest instance of a family, if there is one and it is a T.
  template <class T = Instance>
  T* first(Kind family) const {
    return dynamic_cast<T*>(instances_.first(family));
  }
  /// The instances of a family that are a T, oldest first.
  template <class T = Instance>
  std::vector<T*> all(Kind family) const {
    std::vector<T*> found;
    for (Instance* instance : instances_.all(family)) {
      if (T* match = dynamic_cast<T*>(instance)) found.push_back(match);
    }
    return found;
  }
  Population& instances() { return instances_; }
  const Population& instances() const { return instances_; }

  /// Where the pointer is in the room, through the topmost view that it is over.
  Point pointer() const;

  /// Asks whoever shows the frames to save the next one as a PNG file.
  void requestScreenshot(std::string path) { screenshot_ = std::move(path); }
  std::optional<std::string> takeScreenshotRequest() { return std::exchange(screenshot_, {}); }
  void endGame() { ended_ = true; }
  bool ended() const { return ended_; }

  const Content& content() const { return content_; }
  Artwork& artwork() { return artwork_; }

  InputState devices;
  SoundState sound;
  Random random;
  Display display;

  // Each room start sets these anew.
  Views views;
  Backdrop backdrop;
  int speed = kNormalSpeed;  ///< Steps a second.

 private:
  const RoomSetup& roomNamed(std::string_view name) const;
  Instance& spawn(Kind kind, Point at);
  void moveViews();
  void draw();
  void changeRoomIfAsked();

  const Content& content_;
  Artwork artwork_;
  Population instances_;
  RoomSetup room_;
  std::optional<RoomSetup> nextRoom_;
  DrawList drawList_;
  Pen pen_;
  std::optional<std::string> screenshot_;
  bool ended_ = false;
};

}  // namespace kablumers
