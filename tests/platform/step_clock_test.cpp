/*
 * Feeds the clock made-up times and counts the steps it runs; the callback returns the speed in
 * steps a second.
 */
#include "platform/step_clock.h"

#include <gtest/gtest.h>

namespace kablumers {
namespace {

TEST(StepClock, KeepsThePaceMakesUpAShortDelayAndForgivesALongOne) {
  StepClock clock({});
  const auto stepsAt = [&](int milliseconds, int speed) {
    int steps = 0;
    clock.runDueSteps(StepClock::Time(std::chrono::milliseconds(milliseconds)),
                      [&] { return ++steps, speed; });
    return steps;
  };
  int total = 0;
  for (int now = 0; now < 10'000; now += 90) total += stepsAt(now, 24);
  // The last call is at 9990 ms, which makes 239 whole steps after the one at time 0.
  EXPECT_EQ(total, 240);
  EXPECT_EQ(stepsAt(60'000, 6), StepClock::kMostStepsAtOnce);
  // A step at speed 6 lasts 166.67 ms.
  EXPECT_EQ(stepsAt(60'166, 6), 0);
  EXPECT_EQ(stepsAt(60'167, 6), 1);
}

}  // namespace
}  // namespace kablumers
