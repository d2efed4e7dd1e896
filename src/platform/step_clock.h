#pragma once

#include <algorithm>
#include <chrono>

namespace kablumers {

/// Spaces steps evenly in real time. A short delay is made up for; after a long one the game goes
/// on from where it was instead of racing ahead.
class StepClock {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr int kMostStepsAtOnce = 4;

  explicit StepClock(Time start) : due_(start) {}

  /// Calls `step` for each step that is due; it returns the steps a second from then on.
  template <class Step>
  void runDueSteps(Time now, Step step) {
    for (int count = 1; due_ <= now; ++count) {
      const auto period = Time::duration(std::chrono::seconds(1)) / std::max(step(), 1);
      due_ = (count < kMostStepsAtOnce ? due_ : std::max(due_, now)) + period;
    }
  }

  Time nextDue() const { return due_; }

 private:
  Time due_;
};

}  // namespace kablumers
