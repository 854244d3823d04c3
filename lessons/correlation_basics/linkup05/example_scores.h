#pragma once

#include <array>

inline constexpr int PointsInExample = 8;

// Whole scores from 1 to 10. Neither variable is constant, so r always has a value.
struct ExampleScores {
  std::array<int, PointsInExample> x, y;
};

// Draws scores with a strong correlation of either sign.
ExampleScores RandomExampleScores();
