// The random data of the two drills.
#pragma once

#include <vector>

#include "lessons/summation/shared/arithmetic.h"

// A run of scores from the first to one of the 5th to 9th.
IndexRange RandomOpeningRun();

// A run of scores from one of the 10th to 16th to one of the 20th to 28th.
IndexRange RandomLaterRun();

struct SumExercise {
  std::vector<int> values;  // nine, small enough to add in one's head
  IndexRange part;          // at least three of them, without the first and the last
};

// Draws the values and the part of them that is to be summed.
SumExercise RandomSumExercise();

// The values whose subscripts lie in the exercise's part.
std::vector<int> TermsOfPart(const SumExercise& exercise);
