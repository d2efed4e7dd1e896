#pragma once

#include <optional>

#include "foundation/looks.h"
#include "play/terrain/breakable.h"

namespace kablumers {

struct BlockSize {
  int side;
  std::optional<Kind> quarter;  ///< None for the 8 px unit.
  Looks looks;
  std::string_view gemLook;
};

/// A breakable block. A blast splits it, one size a step, down to units that vanish; so a blast
/// carves its own shape out of blocks of any size. Steel under a new block cuts it the same way.
class BreakableBlock : public Breakable {
 public:
  static constexpr bool kScenery = true;
  static constexpr bool kDormant = true;

  explicit BreakableBlock(const BlockSize* size) : size_(*size) {}

  void create() override;
  void step() override;

 private:
  void fallApart();

  const BlockSize& size_;
};

/// Adds the breakable blocks and both sizes of steel.
void addBlocks(ObjectRegistry& objects);

}  // namespace kablumers
