#pragma once

#include <optional>

#include "foundation/input_reader.h"
#include "foundation/save/progress.h"

namespace kablumers {

bool anyNoticePending(const Globals& global);

/// oCoinAwardObject: tells what the last clear earned, a page for each pending flag, and removes
/// itself after the last.
class CoinNotices : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  enum class Page { clears, expertClears, gemCoin, gemMode };

  Page firstPage() const;
  /// Clears the flags that the page has answered, and gives the page that follows it.
  std::optional<Page> turn(Page page);
  void drawCoinPage(Canvas& canvas) const;

  InputFlags input_;
  std::optional<Page> page_;  ///< During a gap, the page that comes after it.
  int gapSteps_ = 0;
  bool soundDue_ = true;
  ClearCounts counts_;
};

}  // namespace kablumers
