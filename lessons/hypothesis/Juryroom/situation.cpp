/*
 * Keeps the shared figures of the test in step: the setters change the means and spreads, and
 * ApplyDecisionRule then works out the cutoff and the error rates from them. It must be called
 * again after a change to the sample size, the Venusian mean or Alpha.
 */
#include "lessons/hypothesis/Juryroom/situation.h"

#include <algorithm>
#include <cmath>

#include "lessons/hypothesis/Juryroom/normal_quantile.h"
#include "toolkit/distributions.h"

namespace {

constexpr Real6 RootOfHalf = 0.707106781;

}  // namespace

void UsePopulations() {
  SetVenusianMean(StandardVenusianMean);
  MartianSpread = VenusianSpread = PopulationSpread;
  CurveXMin = 50;
  CurveXMax = 180;
}

void UseStandardSituation() {
  SetVenusianMean(StandardVenusianMean);
  SetSampleSize(StandardSampleSize);
  Alpha = StandardAlpha;
  CurveXMin = 80;
  CurveXMax = 150;
}

void SetSampleSize(int n) {
  SampleSize = n;
  // With n = 16 the spread is 18 / 4 = 4.5. Zero or a negative n gives no usable spread.
  MartianSpread = VenusianSpread = PopulationSpread / std::sqrt(n);
}

void SetVenusianMean(Real6 mean) {
  VenusianMean = mean;
  EffectSize = Trunc(VenusianMean - MartianMean);
}

void ApplyDecisionRule() {
  // Adding 0.5 before Trunc rounds a positive value. In the standard situation 112 + 1.645 * 4.5 +
  // 0.5 is about 119.9, so the cutoff is 119.
  Cutoff = Trunc(MartianMean + NormalQuantile(1 - Alpha) * MartianSpread + 0.5);
  Beta = NormalCdf((Cutoff - VenusianMean) / VenusianSpread, RootOfHalf);
  Power = 1 - Beta;
  // Clamped last, so Beta and Power still belong to the cutoff before it was moved.
  Cutoff = std::clamp(Cutoff, CurveXMin, CurveXMax);
}

Text255 FormatOneDecimal(Real6 value) {
  return RealToStr(value, 0, 1);
}
