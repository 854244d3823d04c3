// Random samples with an exact correlation, and Pearson's r. Nothing here draws.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/numbers.h"

// A point in the coordinates of a plotting frame.
struct WorldPoint {
  Real6 x, y;
};

inline constexpr int MaxSampleSize = 200;

// The correlation that the next sample is to have.
inline Real6 TargetCorrelation = 0;

// The last sample, counted from 0.
inline std::vector<Real6> SampleX;
inline std::vector<Real6> SampleY;

// Makes the sample `size` points whose r is TargetCorrelation and that span 0.1 to 0.9 on both
// axes. Returns false and changes nothing for a size below 3 or above MaxSampleSize, or a target
// outside -1 to 1.
bool GenerateCorrelatedSample(int size);

// Pearson's r of pairs of scores; none for fewer than two pairs or a constant variable.
std::optional<Real6> PearsonR(std::span<const Real6> x, std::span<const Real6> y);
