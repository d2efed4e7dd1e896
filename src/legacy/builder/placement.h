#pragma once

#include "foundation/object.h"

namespace kablumers {

struct Tool;

/// oCursor: follows the mouse and places dummies under it. A and D change the tool, and M hides it.
class BuilderCursor : public Object {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;

  Handle<> inst;  ///< The selected figure; the builder itself never selects one.

 private:
  /// The corner of the grid cell under the mouse.
  Point cell() const;

  int selection_ = 0;
};

/// Holds the place of a piece while editing, until a right click removes it.
class PlacementDummy : public Object {
 public:
  enum class Mode { editing, makePiece, pieceMade };

  explicit PlacementDummy(const Tool* tool) : tool_(*tool) {}

  void create() override;
  void inputEvents() override;
  void step() override;

  Mode mode = Mode::editing;

 private:
  const Tool& tool_;
};

void addPlacement(ObjectRegistry& objects);

}  // namespace kablumers
