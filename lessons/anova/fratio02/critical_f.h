// The critical values of F, and exercises in looking them up.
#pragma once

#include "platform/numbers.h"

inline constexpr Real6 TableAlpha = 0.05;
inline constexpr int MaxNumeratorDf = 4;
inline constexpr int MaxDenominatorDf = 15;

// The upper 5 per cent point, rounded half up to the two decimals that the table shows.
Real6 CriticalF(int numeratorDf, int denominatorDf);

// An F-ratio that is to be tested.
struct FTest {
  int numeratorDf;    // between groups
  int denominatorDf;  // within groups
  Real6 computed;
};

// The critical value for the test's degrees of freedom.
Real6 CriticalF(const FTest& test);

// The two degrees of freedom differ, so that confusing them shows, and the computed ratio is
// clearly to one side of the critical value.
FTest RandomFTest();
