/*
 * Builds the skewed density on the normal distribution function, and that on erfc, which picks one
 * of three rational approximations by the size of its argument.
 */
#include "toolkit/distributions.h"

#include <cmath>

#include "toolkit/polynomial.h"

namespace {

Real6 ErfNearZero(Real6 t) {
  // The square of so small a t would not change the quotient, so 0 serves.
  const Real6 u = t < 1e-5 ? 0 : t * t;
  return t * Polynomial(u, {0.316652891, 1.72227577, 21.3853322}) /
         Polynomial(u, {1, 7.84374571, 18.9522572});
}

Real6 ErfcInTheMiddle(Real6 t) {
  return std::exp(-t * t) *
         Polynomial(t, {4.3187787e-5, 0.563169619, 3.03179934, 6.86501848, 7.37388831}) /
         Polynomial(t, {1, 5.35421679, 12.7955295, 15.1849082, 7.3739609});
}

Real6 ErfcInTheTail(Real6 t) {
  const Real6 z = 1 / (t * t);
  const Real6 correction = z * Polynomial(z, {-0.0516882262, -0.196068974, -0.0425799644}) /
                           Polynomial(z, {1, 0.921452412, 0.150942071});
  return std::exp(-t * t) * (0.564189584 + correction) / t;
}

}  // namespace

Real6 ComplementaryErrorFunction(Real6 t) {
  if (t <= -4.1875) return 2;
  // Uses erfc(-t) = 2 - erfc(t). The new argument is positive, so the recursion is one call deep.
  if (t < 0) return 2 - ComplementaryErrorFunction(-t);
  // Subtracting from 1 is accurate only while erf is small; further out erfc is computed directly
  // to keep its digits.
  if (t < 0.477) return 1 - ErfNearZero(t);
  if (t <= 4) return ErfcInTheMiddle(t);
  return t < 9.25 ? ErfcInTheTail(t) : 0;
}

Real6 NormalCdf(Real6 x, Real6 rootOfHalf) {
  // For x = 1.96, erfc(-1.386) is 2 - 0.05 = 1.95, and half of it is 0.975.
  return 0.5 * ComplementaryErrorFunction(-x * rootOfHalf);
}

Real6 ExGaussianDensity(Real6 x) {
  constexpr Real6 Mu = 35;
  constexpr Real6 Sigma = 17;
  constexpr Real6 Tau = 66;
  return std::exp(Sigma * Sigma / (2 * Tau * Tau) - (x - Mu) / Tau) / Tau *
         NormalCdf((x - Mu) / Sigma - Sigma / Tau);
}

Real6 CriticalZ(int confidence) {
  if (confidence == 99) return 2.58;
  if (confidence == 95) return 1.96;
  // The lessons teach 1.68, not the 1.645 of the tables.
  return 1.68;
}
