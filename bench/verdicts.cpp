#include "bench/verdicts.h"

#include <ctime>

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

std::optional<double> CpuMilliseconds(const Program& program) {
  clockid_t clock{};
  std::timespec used{};
  if (clock_getcpuclockid(program.pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    return std::nullopt;
  }
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}
