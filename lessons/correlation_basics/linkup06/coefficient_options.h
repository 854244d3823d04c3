#pragma once

#include "platform/numbers.h"

// Four coefficients in whole hundredths. The negative one, c, is always the greatest in magnitude.
struct CoefficientOptions {
  Real6 a, b, c, d;
};

// Draws the options of the first question.
CoefficientOptions RandomCoefficientOptions();
