/*
 * Draws each coefficient as a random integer and divides it by 100.0, so 57 becomes 0.57.
 */
#include "lessons/correlation_basics/linkup06/coefficient_options.h"

#include "toolkit/random_ranges.h"

CoefficientOptions RandomCoefficientOptions() {
  const auto hundredths = [](int low, int high) { return RandomIntInRange(low, high) / 100.0; };
  return {hundredths(50, 60), hundredths(0, 10), hundredths(-70, -60), hundredths(40, 49)};
}
