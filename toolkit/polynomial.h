#pragma once

#include <initializer_list>

#include "platform/numbers.h"

// The value at x of the polynomial with these coefficients, the highest power first.
inline Real6 Polynomial(Real6 x, std::initializer_list<Real6> coefficients) {
  Real6 value = 0;
  for (const Real6 coefficient : coefficients) value = value * x + coefficient;
  return value;
}
