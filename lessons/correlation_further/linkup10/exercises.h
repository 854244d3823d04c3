// The numbers of the two significance tests. Nothing here draws.
#pragma once

#include <optional>

#include "platform/numbers.h"

// A correlation and Fisher's transformation of it.
struct FisherRow {
  Real6 r, z;
};

inline constexpr FisherRow FisherZTable[] = {
    {0.0, 0.000}, {0.2, 0.203}, {0.4, 0.424}, {0.6, 0.693}, {0.8, 1.099}};

struct OneSampleExercise {
  FisherRow sample, hypothesis;
  int n;
};

struct TwoSampleExercise {
  FisherRow first, second;
  int n1, n2;
};

// The two correlations differ by 0.2 to 0.6. Sample sizes are a square plus 3, so that the
// student's root of n - 3 comes out whole.
OneSampleExercise RandomOneSampleExercise();

// The same for two samples, which also differ in size.
TwoSampleExercise RandomTwoSampleExercise();

// The variance of Fisher's z in samples of n.
Real6 VarianceOfZ(int n);

// The test statistic.
Real6 ZValue(const OneSampleExercise& exercise);
Real6 ZValue(const TwoSampleExercise& exercise);

// The highest of 90, 95 and 99 per cent at which z is significant, if any.
std::optional<int> ConfidenceReached(Real6 z);
