#include "toolkit/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/random.h"

namespace {

using Scores = std::vector<Real6>;

// The deviations from the mean, scaled to a sum of squares of 1. The scores must not be constant.
Scores Standardised(std::span<const Real6> scores) {
  const Real6 mean = std::accumulate(scores.begin(), scores.end(), 0.0) / std::ssize(scores);
  Scores deviations;
  for (const Real6 score : scores) deviations.push_back(score - mean);
  const Real6 length =
      std::sqrt(std::inner_product(deviations.begin(), deviations.end(), deviations.begin(), 0.0));
  for (Real6& deviation : deviations) deviation /= length;
  return deviations;
}

bool Varies(std::span<const Real6> scores) {
  return std::ranges::any_of(scores, [&](Real6 score) { return score != scores.front(); });
}

// Draws again while the points lie on a line, which leaves nothing of Y apart from X.
// Returns the r of the draw.
Real6 DrawUniformPoints(int size) {
  SampleX.resize(size);
  SampleY.resize(size);
  while (true) {
    for (int i = 0; i < size; ++i) {
      SampleX[i] = Random();
      SampleY[i] = Random();
    }
    const std::optional<Real6> r = PearsonR(SampleX, SampleY);
    if (r && std::abs(*r) < 1 - 1e-6) return *r;
  }
}

void SpreadOverFrame(Scores& scores) {
  const auto [least, greatest] = std::ranges::minmax(scores);
  for (Real6& score : scores) score = std::lerp(0.1, 0.9, (score - least) / (greatest - least));
}

}  // namespace

bool GenerateCorrelatedSample(int size) {
  const Real6 target = TargetCorrelation;
  if (size < 3 || size > MaxSampleSize || !(std::abs(target) <= 1)) return false;
  const Real6 drawn = DrawUniformPoints(size);
  SampleX = Standardised(SampleX);
  SampleY = Standardised(SampleY);
  // Take out of Y all that it shares with X, then mix in just as much of X as is wanted.
  for (int i = 0; i < size; ++i) SampleY[i] -= drawn * SampleX[i];
  SampleY = Standardised(SampleY);
  const Real6 ownShare = std::sqrt(1 - target * target);
  for (int i = 0; i < size; ++i) SampleY[i] = ownShare * SampleY[i] + target * SampleX[i];
  SpreadOverFrame(SampleX);
  SpreadOverFrame(SampleY);
  return true;
}

std::optional<Real6> PearsonR(std::span<const Real6> x, std::span<const Real6> y) {
  if (x.size() != y.size() || !Varies(x) || !Varies(y)) return std::nullopt;
  const Scores zx = Standardised(x);
  const Scores zy = Standardised(y);
  return std::inner_product(zx.begin(), zx.end(), zy.begin(), 0.0);
}
