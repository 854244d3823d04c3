/*
 * Finds normal quantiles through the inverse error function. By symmetry only the distance |1 -
 * 2p| is inverted and scaled by sqrt(2), and the sign is put back from the side of 0.5 on which p
 * lies. For p = 0.95 the argument is 0.9, which goes to the tail formula and gives about 1.1631,
 * hence a z of about 1.645.
 */
#include "lessons/hypothesis/Juryroom/normal_quantile.h"

#include <array>
#include <cmath>

#include "toolkit/polynomial.h"

namespace {

using TailCoefficients = std::array<Real6, 7>;

constexpr TailCoefficients NearTail = {-0.11466659, -0.13147744, -0.2368201, 0.050739749,
                                       -44.279769,  21.985462,   -7.5861027};
constexpr TailCoefficients MiddleTail = {-0.056684221, 0.39370209, -0.3166501, 0.062089629,
                                         -6.2667859,   4.6662627,  -2.9628832};
constexpr TailCoefficients FarTail = {0.00018511591, -0.002028152, -0.14983844, 0.010786383,
                                      0.099529751,   0.52117329,   -0.068883009};

Real6 EvalRationalTail(Real6 x, const TailCoefficients& coefficients) {
  const auto [c1, c2, c3, c4, c5, c6, c7] = coefficients;
  return c1 + x * Polynomial(x, {c4, c3, c2}) / Polynomial(x, {1, c7, c6, c5});
}

// With a from 0 to 0.85, u is at most 0.7225, which keeps d1, d2 and d3 below zero, so no division
// by zero can occur.
Real6 InverseErfInTheCentre(Real6 a) {
  const Real6 u = a * a;
  const Real6 d1 = u - 1.1875145;
  const Real6 d2 = u - 2.3749959 - 0.054962605 / d1;
  const Real6 d3 = u - 3.293474 - 1.8965133 / d2;
  return (-0.11377303 - 0.57517029 * u / d3 + 1) * a;
}

Real6 InverseErfInTheTail(Real6 a) {
  const Real6 w = std::sqrt(-std::log(1 - a * a));
  if (w < 2.5) return w * (1 + EvalRationalTail(w, NearTail));
  if (w < 4) return w * (1 + EvalRationalTail(w, MiddleTail));
  return w * (1 + EvalRationalTail(1 / w, FarTail));
}

Real6 InverseErf(Real6 a) {
  // At 1 or more the logarithm in the tail formula would have no finite value.
  if (a >= 1) return 99999999;
  return a <= 0.85 ? InverseErfInTheCentre(a) : InverseErfInTheTail(a);
}

}  // namespace

Real6 NormalQuantile(Real6 p) {
  const Real6 distance = std::sqrt(2.0) * InverseErf(std::abs((1 - p) - p));
  return p < 0.5 ? -distance : distance;
}
