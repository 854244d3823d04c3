// The normal distribution function, the skewed curve and the critical values of z.
#pragma once

#include "platform/numbers.h"

// erfc by rational approximations; exactly 0 and 2 far out in the tails.
Real6 ComplementaryErrorFunction(Real6 t);

// The probability that a standard normal variable is at most x, to about 1e-7.
// A lesson may give the scaling constant, the root of a half, to more places.
Real6 NormalCdf(Real6 x, Real6 rootOfHalf = 0.707107);

// The density of the skewed distribution of scores, which runs from 0 to about 330.
Real6 ExGaussianDensity(Real6 x);

// The two-sided critical z for 95 or 99 per cent confidence; for any other level that for 90.
Real6 CriticalZ(int confidence);
