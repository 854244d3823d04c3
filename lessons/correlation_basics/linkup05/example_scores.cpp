/*
 * Picks a target correlation of 0.65 to 0.95 in size, with either sign, and turns a random sample
 * into whole scores.
 */
#include "lessons/correlation_basics/linkup05/example_scores.h"

#include "toolkit/random_ranges.h"
#include "toolkit/samples.h"

ExampleScores RandomExampleScores() {
  const Real6 offset = RandomRealBetween(-0.3, 0.3);
  TargetCorrelation = offset >= 0 ? offset + 0.65 : offset - 0.65;
  GenerateCorrelatedSample(PointsInExample);
  ExampleScores scores;
  for (int i = 0; i < PointsInExample; ++i) {
    // A sample value of 0.37 becomes 3 + 1 = 4.
    scores.x[i] = Trunc(10 * SampleX[i]) + 1;
    scores.y[i] = Trunc(10 * SampleY[i]) + 1;
  }
  return scores;
}
