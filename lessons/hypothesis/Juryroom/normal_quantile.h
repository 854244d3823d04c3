#pragma once

#include "platform/numbers.h"

// The z below which a standard normal variable falls with probability p, to about 2e-7.
// For a p that is not between 0 and 1 it is huge, with the sign of p - 0.5.
Real6 NormalQuantile(Real6 p);
