/*
 * Checks the toolkit's numbers against independent sources: a second formula for r, the standard
 * library's erfc, and sums over a density. Samples pass through the globals TargetCorrelation,
 * SampleX and SampleY, so a test sets the target before it generates and reads the scores
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random.h"
#include "toolkit/distributions.h"
#include "toolkit/samples.h"

namespace {

using Scores = std::vector<Real6>;

// By the raw-score formula, which the toolkit does not use.
long double RawScoreR(const Scores& x, const Scores& y) {
  long double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sx += x[i];
    sy += y[i];
    sxx += x[i] * x[i];
    syy += y[i] * y[i];
    sxy += x[i] * y[i];
  }
  const long double n = x.size();
  return (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
}

TEST(Samples, HaveTheirTargetCorrelationAndSpanTheFrame) {
  for (int seed = 0; seed < 2000; ++seed) {
    SeedRandom(seed);
    // Targets run from -1 to 1 in tenths. Even seeds use size 3 and odd ones sizes from 4 to 52:
    // seed 37 gives target 0.6 and size 40.
    TargetCorrelation = seed % 21 / 10.0 - 1;
    const int size = seed % 2 == 0 ? 3 : 3 + seed % 50;
    ASSERT_TRUE(GenerateCorrelatedSample(size));
    ASSERT_EQ(std::ssize(SampleY), size);
    ASSERT_NEAR(RawScoreR(SampleX, SampleY), TargetCorrelation, 1e-10) << "seed " << seed;
    for (const Scores& scores : {SampleX, SampleY}) {
      ASSERT_DOUBLE_EQ(std::ranges::min(scores), 0.1);
      ASSERT_DOUBLE_EQ(std::ranges::max(scores), 0.9);
    }
  }
}

TEST(Samples, AreRefusedOutsideTheirRange) {
  // NAN needs its own case because every ordered comparison with it is false, so a test for "below
  // -1 or above 1" would let it pass.
  const std::pair<int, Real6> cases[] = {{2, 0}, {MaxSampleSize + 1, 0}, {9, -1.01}, {9, NAN}};
  // A marker that shows whether a refused call has touched the old sample.
  SampleX = {7};
  for (const auto& [size, target] : cases) {
    TargetCorrelation = target;
    EXPECT_FALSE(GenerateCorrelatedSample(size));
  }
  EXPECT_EQ(SampleX, Scores{7});
}

TEST(PearsonR, HasAValueOnlyWhenBothVariablesVary) {
  EXPECT_NEAR(PearsonR(Scores{1, 2, 3, 4}, Scores{4, 2, 3, 1}).value(), -0.8, 1e-12);
  EXPECT_FALSE(PearsonR(Scores{}, Scores{}));
  EXPECT_FALSE(PearsonR(Scores{1}, Scores{2}));
  // Rounding can make the mean of equal tenths differ from 0.1, which would leave a tiny false
  // spread.
  EXPECT_FALSE(PearsonR(Scores{1, 2, 3}, Scores{0.1, 0.1, 0.1}));
}

TEST(Distributions, TheNormalAgreesWithTheStandardLibrary) {
  for (Real6 x = -14; x <= 14; x += 0.001) {
    ASSERT_NEAR(NormalCdf(x), std::erfc(-x / std::numbers::sqrt2) / 2, 1e-7) << x;
  }
  // An absolute tolerance says nothing about values this small, so the ratio is tested. Here t is
  // about 9.19, just inside the last approximation before erfc becomes 0.
  EXPECT_NEAR(NormalCdf(-13) / (std::erfc(13 / std::numbers::sqrt2) / 2), 1, 1e-4);
}

TEST(Distributions, TheSkewedCurveIsADensityWithTheMeanOfItsParts) {
  Real6 area = 0;
  Real6 mean = 0;
  for (int x = -100; x < 2000; ++x) {
    area += ExGaussianDensity(x);
    mean += x * ExGaussianDensity(x);
  }
  EXPECT_NEAR(area, 1, 1e-5);
  // The mean is that of the normal part, 35, plus that of the exponential part, 66.
  EXPECT_NEAR(mean, 35 + 66, 1e-3);
}

}  // namespace
