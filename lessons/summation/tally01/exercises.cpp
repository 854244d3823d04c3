/*
 * Draws the random exercises for both drills and cuts out the terms that a partial sum needs.
 */
#include "lessons/summation/tally01/exercises.h"

#include "toolkit/random_ranges.h"

IndexRange RandomOpeningRun() {
  return {1, Round(RandomRealBetween(5, 9))};
}

// Starts at 10 or later, so it cannot overlap an opening run, and spans at least the five scores
// from 16 to 20.
IndexRange RandomLaterRun() {
  return {Round(RandomRealBetween(10, 16)), Round(RandomRealBetween(20, 28))};
}

SumExercise RandomSumExercise() {
  std::vector<int> values(9);
  for (int& value : values) value = RandomIntInRange(0, 3);
  return {values, {RandomIntInRange(2, 5), RandomIntInRange(6, 9)}};
}

std::vector<int> TermsOfPart(const SumExercise& exercise) {
  const auto first = exercise.values.begin();
  // The end is one past the last term: 3 to 7 takes elements 2 to 6, five terms.
  return {first + exercise.part.from - 1, first + exercise.part.to};
}
