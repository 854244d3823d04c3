/*
 * Makes up the numbers for the two significance tests, computes their z statistics and finds the
 * confidence that a z reaches. Correlations are drawn as whole rows of FisherZTable, so an r
 * always comes with its own z and the transformation is never calculated here.
 */
#include "lessons/correlation_further/linkup10/exercises.h"

#include <cmath>
#include <utility>

#include "toolkit/distributions.h"
#include "toolkit/random_ranges.h"

namespace {

int RandomRow() {
  // Truncation gives 0 to 4, the five rows of the table. An upper bound of 5 could yield an index
  // past the end.
  return Trunc(RandomRealBetween(0, 4.99));
}

std::pair<FisherRow, FisherRow> RandomPairOfRows() {
  const int first = RandomRow();
  // Starting equal to first forces at least one draw. The loop then repeats until the rows differ
  // by one to three places, which is 0.2 to 0.6 in r.
  int second = first;
  while (second == first || std::abs(second - first) > 3) second = RandomRow();
  return {FisherZTable[first], FisherZTable[second]};
}

int RandomSampleSize() {
  // The root is 5 to 9, so n runs from 28 to 84. A root of 7 gives 52.
  const int root = Trunc(RandomRealBetween(5, 9.99));
  return root * root + 3;
}

}  // namespace

OneSampleExercise RandomOneSampleExercise() {
  const auto [sample, hypothesis] = RandomPairOfRows();
  return {sample, hypothesis, RandomSampleSize()};
}

TwoSampleExercise RandomTwoSampleExercise() {
  const auto [first, second] = RandomPairOfRows();
  const int n1 = RandomSampleSize();
  int n2 = n1;
  while (n2 == n1) n2 = RandomSampleSize();
  return {first, second, n1, n2};
}

// Needs n above 3. The sizes drawn here start at 28.
Real6 VarianceOfZ(int n) {
  return 1.0 / (n - 3);
}

Real6 ZValue(const OneSampleExercise& exercise) {
  return std::sqrt(exercise.n - 3) * (exercise.sample.z - exercise.hypothesis.z);
}

Real6 ZValue(const TwoSampleExercise& exercise) {
  return (exercise.first.z - exercise.second.z) /
         std::sqrt(VarianceOfZ(exercise.n1) + VarianceOfZ(exercise.n2));
}

std::optional<int> ConfidenceReached(Real6 z) {
  // The strictest level comes first, so the first one reached is the highest. The sign of z does
  // not matter.
  for (const int confidence : {99, 95, 90}) {
    if (std::abs(z) >= CriticalZ(confidence)) return confidence;
  }
  return std::nullopt;
}
