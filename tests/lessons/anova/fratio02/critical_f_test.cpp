#include "lessons/anova/fratio02/critical_f.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

#include "platform/random.h"

namespace {

// The incomplete beta integral, taken over an angle so that it has no poles.
double ChanceOfExceeding(double ratio, int numeratorDf, int denominatorDf) {
  const auto areaUpTo = [&](double limit) {
    constexpr int Strips = 2000;
    double area = 0;
    for (int strip = 0; strip < Strips; ++strip) {
      const double angle = (strip + 0.5) * limit / Strips;
      area +=
          std::pow(std::cos(angle), numeratorDf - 1) * std::pow(std::sin(angle), denominatorDf - 1);
    }
    return area * limit / Strips;
  };
  return areaUpTo(std::atan(std::sqrt(denominatorDf / (numeratorDf * ratio)))) /
         areaUpTo(std::numbers::pi / 2);
}

TEST(CriticalF, TheTableHoldsTheUpperFivePerCentPoints) {
  for (int denominator = 1; denominator <= MaxDenominatorDf; ++denominator) {
    for (int numerator = 1; numerator <= MaxNumeratorDf; ++numerator) {
      SCOPED_TRACE(testing::Message() << "df " << numerator << " and " << denominator);
      // The table has these two one too low in the last digit.
      const bool low = numerator == 2 && (denominator == 12 || denominator == 13);
      const double rounded = CriticalF(numerator, denominator) + (low ? 0.01 : 0);
      const double halfDigit = denominator == 1 ? 0.05 : 0.005;
      EXPECT_GT(ChanceOfExceeding(rounded - halfDigit, numerator, denominator), 0.05);
      EXPECT_LT(ChanceOfExceeding(rounded + halfDigit, numerator, denominator), 0.05);
    }
  }
}

TEST(CriticalF, RandomTestsReachEveryEntryOffTheDiagonalAndAreNeverACloseCall) {
  std::set<std::tuple<int, int, bool>> seen;
  for (int seed = 0; seed < 5000; ++seed) {
    SeedRandom(seed);
    const FTest test = RandomFTest();
    const double distance = std::abs(test.computed - CriticalF(test));
    ASSERT_NE(test.numeratorDf, test.denominatorDf) << "seed " << seed;
    ASSERT_TRUE(distance >= 0.2 && distance <= CriticalF(test) / 2) << "seed " << seed;
    seen.emplace(test.numeratorDf, test.denominatorDf, test.computed > CriticalF(test));
  }
  EXPECT_EQ(seen.size(), 2u * 4 * 14);
}

}  // namespace
