/*
 * Packs a stage number into two saved numbers and gets it back by subtracting the salted part and
 * dividing the rest.
 */
#include "legacy/progress_counter.h"

#include "foundation/expert_targets.h"
#include "foundation/save/keys.h"

namespace kablumers {
namespace {

const IniKey kTracking{save::kAchievements, "tracking"};
const IniKey kFarEnough{save::kAchievements, "farenough"};

// farenough = tracking * kSaltFactor + stage * kStageFactor, where tracking is random.
constexpr int kSaltFactor = 7;
constexpr int kStageFactor = 131;

}  // namespace

int readProgressCounter(const IniFile& file) {
  // With a salt of 1000, stage 5 is saved as 7000 + 655 = 7655. Reading takes off 7000 and divides
  // 655 by 131, which gives 5 again.
  const int scaled = file.whole(kFarEnough) - file.whole(kTracking) * kSaltFactor;
  const int stage = scaled / kStageFactor;
  // A remainder, or a stage out of range, shows that the two numbers do not belong together.
  const bool sound =
      scaled % kStageFactor == 0 && stage >= 1 && stage <= stageCount(GameMode::normal);
  return sound ? stage : 1;
}

void writeProgressCounter(IniFile& file, int furthestStage, Random& random) {
  const int salt = random.whole(1000, 99'999);
  file.write(kTracking, salt);
  file.write(kFarEnough, salt * kSaltFactor + furthestStage * kStageFactor);
}

}  // namespace kablumers
