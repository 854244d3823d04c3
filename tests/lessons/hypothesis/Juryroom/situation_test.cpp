/*
 * Checks the normal quantile against the error function of the standard library, then the cutoff
 * and beta that follow from alpha, sample size and Venusian mean. The decision rule works on
 * shared globals, so each row sets its inputs first, applies the rule and only then reads Cutoff
 * and Beta.
 */
#include "lessons/hypothesis/Juryroom/situation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lessons/hypothesis/Juryroom/normal_quantile.h"

namespace {

TEST(NormalQuantile, InvertsTheDistributionFunctionInEveryRange) {
  for (double z = -6; z <= 6; z += 0.01) {
    ASSERT_NEAR(NormalQuantile(0.5 * std::erfc(-z / std::sqrt(2))), z, 2e-7);
  }
  EXPECT_EQ(NormalQuantile(0.5), 0);
  // At the ends of the range the result is large but finite, not an infinity.
  EXPECT_NEAR(NormalQuantile(0), -1.41421e8, 1e3);
  EXPECT_NEAR(NormalQuantile(1), 1.41421e8, 1e3);
}

TEST(DecisionRule, GivesCutoffAndBetaOfEverySituation) {
  const struct {
    double alpha;
    int n;
    double venusianMean, cutoff, beta;
  } situations[] = {
      {0.05, 16, 120, 119, 0.4121},
      {0.25, 16, 120, 115, 0.1333},
      {0.15, 16, 120, 117, 0.2525},
      {0.10, 16, 120, 118, 0.3284},
      {0.01, 16, 120, 122, 0.6716},
      {0.001, 16, 120, 126, 0.9088},
      {0.05, 4, 120, 127, 0.7816},
      {0.05, 9, 120, 122, 0.6306},
      {0.05, 25, 120, 118, 0.2893},
      {0.05, 36, 120, 117, 0.1587},
      {0.05, 100, 120, 115, 0.0027},
      {0.05, 16, 115, 119, 0.8130},
      {0.05, 16, 118, 119, 0.5879},
      {0.05, 16, 125, 119, 0.0912},
      {0.05, 16, 130, 119, 0.0073},
      {0.05, 16, 135, 119, 0.0002},
      // Beta is that of the true cutoff, 168, which lies beyond the plot.
      {0.001, 1, 120, 150, 0.9962},
  };
  for (const auto& [alpha, n, venusianMean, cutoff, beta] : situations) {
    SCOPED_TRACE(testing::Message() << alpha << ", " << n << ", " << venusianMean);
    UseStandardSituation();
    Alpha = alpha;
    SetSampleSize(n);
    SetVenusianMean(venusianMean);
    ApplyDecisionRule();
    EXPECT_EQ(Cutoff, cutoff);
    // Beta goes with the whole-number cutoff. The first row fits a standard deviation of 18: the
    // standard error is 18 / 4 = 4.5, and (119 - 120) / 4.5 = -0.222 has 0.4121 below it.
    EXPECT_NEAR(Beta, beta, 5e-5);
  }
}

}  // namespace
