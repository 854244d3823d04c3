/*
 * Draws the options at random from fixed ranges, so the numbers vary while each position, and with
 * it each letter, keeps its role.
 */
#include "lessons/correlation_basics/linkup03/quiz_options.h"

#include "toolkit/random_ranges.h"

QuizOptions RandomStrengthOptions() {
  // Even the weakest draw for the third option, -0.75, is larger in size than the strongest for
  // the first, 0.7.
  return {RandomRealBetween(0.65, 0.7), RandomRealBetween(0.01, 0.1),
          RandomRealBetween(-0.8, -0.75), 0.1};
}

QuizOptions RandomScatterplotOptions() {
  return {RandomRealBetween(0.8, 0.95), RandomRealBetween(0.4, 0.6), RandomRealBetween(-0.1, 0.1),
          RandomRealBetween(-0.7, -0.5)};
}
