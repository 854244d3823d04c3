/*
 * Looks up critical values and makes random tests around them. The degrees of freedom are drawn
 * first, because the computed ratio depends on their critical value.
 */
#include "lessons/anova/fratio02/critical_f.h"

#include <cmath>

#include "toolkit/random_ranges.h"

namespace {

// clang-format off
constexpr Real6 CriticalFTable[MaxDenominatorDf][MaxNumeratorDf] = {
    {161.45, 199.50, 215.71, 224.58},
    { 18.51,  19.00,  19.16,  19.25},
    { 10.13,   9.55,   9.28,   9.12},
    {  7.71,   6.94,   6.59,   6.39},
    {  6.61,   5.79,   5.41,   5.19},
    {  5.99,   5.14,   4.76,   4.53},
    {  5.59,   4.74,   4.35,   4.12},
    {  5.32,   4.46,   4.07,   3.84},
    {  5.12,   4.26,   3.86,   3.63},
    {  4.96,   4.10,   3.71,   3.48},
    {  4.84,   3.98,   3.59,   3.36},
    {  4.75,   3.89,   3.49,   3.26},
    {  4.67,   3.81,   3.41,   3.18},
    {  4.60,   3.74,   3.34,   3.11},
    {  4.54,   3.68,   3.29,   3.06},
};
// clang-format on

}  // namespace

// Both arguments count from 1 and must lie within the table: 2 and 10 read row 9, column 1, which
// is 4.10.
Real6 CriticalF(int numeratorDf, int denominatorDf) {
  return CriticalFTable[denominatorDf - 1][numeratorDf - 1];
}

Real6 CriticalF(const FTest& test) {
  return CriticalF(test.numeratorDf, test.denominatorDf);
}

FTest RandomFTest() {
  FTest test;
  test.numeratorDf = 1 + Random(MaxNumeratorDf);
  do {
    test.denominatorDf = 1 + Random(MaxDenominatorDf);
  } while (test.denominatorDf == test.numeratorDf);
  const Real6 critical = CriticalF(test);
  // For a critical value of 4.10 this draws from 2.05 to 6.15 and rejects what is less than 0.2
  // away.
  do {
    test.computed = RandomRealBetween(0.5 * critical, 1.5 * critical);
  } while (std::abs(test.computed - critical) < 0.2);
  return test;
}
