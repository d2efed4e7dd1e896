#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/canvas.h"
#include "engine/enum_name.h"
#include "engine/object_type.h"

namespace kablumers {

class Population;
class World;

/// One thing in a room. An object is a class derived from this that overrides, in public, the
/// events it cares for; it is called in those phases only. Creation work belongs in create(): the
/// world is not there yet in a constructor.
class Instance : public std::enable_shared_from_this<Instance> {
 public:
  /// Redeclare as true for a piece that never animates and draws nothing outside its box. It then
  /// costs nothing while it is out of view.
  static constexpr bool kScenery = false;
  /// Redeclare as true for a piece that has no use for step() until someone calls wake().
  static constexpr bool kDormant = false;

  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Events, in the order in which they come.
  virtual void create() {}
  /// Key and pointer events: they come before every instance's step().
  virtual void inputEvents() {}
  virtual void step() {}
  /// Collision events: they come after every instance's step().
  virtual void collide() {}
  virtual void endStep() {}
  /// Draws in room pixels, deepest instance first. The default draws the picture.
  virtual void draw(Canvas& canvas);
  /// Draws in canvas pixels, over all views.
  virtual void drawOverlay(Canvas& /*canvas*/) {}
  virtual void animationEnd() {}

  Kind kind() const { return type_->kind; }
  std::string_view name() const { return type_->name; }
  bool is(Kind family) const { return type_->isA[indexOf(family)]; }
  /// Rises with the order of creation.
  std::uint64_t serial() const { return serial_; }

  /// False once it is destroyed, and while it is deactivated.
  bool exists() const { return state_ == State::active; }
  /// It stops existing at once, but the event that is running may go on using it.
  void destroy();
  void wake();

  Point position() const { return position_; }
  int x() const { return position_.x; }
  int y() const { return position_.y; }
  void moveTo(Point position);
  void moveBy(Point offset) { moveTo(position_ + offset); }

  /// The collision area in room pixels. It is empty, and touches nothing, until a mask is set.
  Box box() const { return mask_ + position_; }
  /// Sets the collision area, measured from the position.
  void setMask(const Box& mask);
  void fitMaskToPicture();

  const Picture* picture() const { return picture_; }
  std::string_view pictureName() const { return picture_ ? picture_->name : std::string_view(); }
  void setPicture(const Picture* picture) { picture_ = picture; }
  void setPicture(std::string_view name);

  int depth() const { return depth_; }
  /// What is deeper is drawn earlier; at one depth, what was created earlier.
  void setDepth(int depth);

  double frame = 0;
  double animationSpeed = 1;  ///< Frames a step.
  bool visible = true;        ///< A hidden instance gets no draw events.
  bool persistent = false;    ///< It outlives its room.

 protected:
  World& world() const { return *world_; }

 private:
  friend class Population;
  friend class World;
  enum class State : std::uint8_t { active, deactivated, destroyed };

  void animate();

  State state_ = State::active;
  int depth_ = 0;
  const ObjectType* type_ = nullptr;
  Point position_;
  Box mask_;
  const Picture* picture_ = nullptr;
  std::uint64_t serial_ = 0;
  World* world_ = nullptr;
};

/// A reference to an instance that may be kept across steps: it is null while the instance does not
/// exist. Plain pointers and references last only until the end of the step.
template <class T = Instance>
class Handle {
 public:
  Handle() = default;
  Handle(T& instance) : life_(instance.weak_from_this()), instance_(&instance) {}

  T* get() const { return !life_.expired() && instance_->exists() ? instance_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<const Instance> life_;
  T* instance_ = nullptr;
};

}  // namespace kablumers
