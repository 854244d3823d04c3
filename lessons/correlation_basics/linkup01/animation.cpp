#include "lessons/correlation_basics/linkup01/animation.h"

#include <algorithm>

#include "platform/console.h"

namespace {

constexpr int StepsPerSecond = 60;
constexpr Microseconds StepLength = 1'000'000 / StepsPerSecond;

// Making up for a longer hold-up than this would rush the cars past the student.
constexpr Microseconds LongestCatchUp = 250'000;

}  // namespace

void Animate(int steps, const std::function<void(int)>& drawStep) {
  // Each deadline counts from the one before, so slow drawing and late waking do not add up.
  Microseconds deadline = HostNow();
  for (int step = 0; step < steps; ++step) {
    drawStep(step);
    deadline = std::max(deadline, HostNow() - LongestCatchUp) + StepLength;
    DelayUntil(deadline);
  }
}
