#pragma once

#include "platform/random.h"

// A uniform real from `low` up to but not including `high`.
inline Real6 RandomRealBetween(Real6 low, Real6 high) {
  return low + (high - low) * Random();
}
