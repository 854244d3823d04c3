/*
 * Works out whole walks in advance as arrays of positions, so that drawing them is only a matter
 * of reading one entry per step. A walk is a chain of runs, each with its own speed, and both cars
 * come from the same routine with different turning rules.
 */
#include "lessons/correlation_basics/linkup01/random_walks.h"

#include <algorithm>

#include "platform/random.h"

namespace {

enum class Turning { OnlyAtTheEnds, AlsoAtRandom };

Walk RandomWalk(int start, int direction, Turning turning) {
  Walk walk = {start};
  int runs = 1;
  for (int step = 1; step < WalkSteps;) {
    const int speed = Random(4) + 1;
    const int runEnd = std::min(WalkSteps, step + 40 - speed + Random(20));
    // Only the blue car gets as far as counting runs. The count starts at 1, so the third run is
    // the first to draw a direction, and a bounce sets it back to 1, which puts the next random
    // turn off again.
    if (turning == Turning::AlsoAtRandom && ++runs > 3) {
      direction = Random() > 0.5 ? -1 : 1;
      runs = 1;
    }
    for (; step < runEnd; ++step) {
      const int x = walk[step - 1] + speed * direction;
      walk[step] = std::clamp(x, 0, WalkLimit);
      // A clamped position means that the car overshot an end. From 558 at speed 4, x is 562, so
      // 560 is stored, the direction flips and 556 follows.
      if (walk[step] != x) {
        direction = -direction;
        runs = 1;
      }
    }
  }
  return walk;
}

}  // namespace

CarWalks RandomCarWalks() {
  return {RandomWalk(0, 1, Turning::OnlyAtTheEnds), RandomWalk(400, -1, Turning::AlsoAtRandom)};
}
