#pragma once

#include "platform/numbers.h"
#include "platform/random.h"

// A uniform real from `low` up to but not including `high`.
inline Real6 RandomRealBetween(Real6 low, Real6 high) {
  return low + (high - low) * Random();
}

// A uniform whole number from `low` up to but not including `high`; below 0 it is the other way
// round, since the fraction is cut off.
inline int RandomIntInRange(int low, int high) {
  return Trunc(RandomRealBetween(low, high));
}
