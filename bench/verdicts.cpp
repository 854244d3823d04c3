/*
 * Turns limit checks into words while one shared flag latches the first miss.
 */
#include "bench/verdicts.h"

namespace {

bool allWithinLimits = true;

}  // namespace

const char* Verdict(bool withinLimit) {
  allWithinLimits = allWithinLimits && withinLimit;
  return withinLimit ? "ok" : "MISSED";
}

bool AllWithinLimits() {
  return allWithinLimits;
}
