// Pictures of distributions at the top left of the screen.
#pragma once

#include "runtime/lesson_runtime.h"

enum class CurveShape { Bell, PositivelySkewed, NegativelySkewed };

struct CurveStyle {
  int height;       // of the y axis, in pixels
  Real6 reach;      // the bell is drawn from -reach to reach
  Real6 bellWidth;  // the bell is exp(-x * x / bellWidth)
  Colour colour;
  bool labelled;  // with "low", "Z" and "high" under the axis
};

// The sampling distribution of a statistic, and the distribution of raw scores.
inline constexpr CurveStyle SamplingCurve = {150, 4, 1.7, LightGrey, false};
inline constexpr CurveStyle ScoreCurve = {157, 3.3, 1.5, LightRed, true};

// Draws axes and a curve, and leaves the plotting frame at -reach to reach by 0 to 1.2.
// The colour stays the curve's, and the text size is 1, or 2 after labels.
void DrawDistributionCurve(CurveShape shape, const CurveStyle& style);

// Gives the plotting frame the ranges of the skewed curves: scores 0 to 330, densities 0 to 0.012.
void UseScoreRanges();

enum class Curve { DrawnFirst, AlreadyThere };

// Draws the critical values of 90, 95 or 99 per cent on the sampling bell and shades the area
// between them. A wider level may be shown over a narrower one.
void ShowCriticalRegion(int confidence, Curve curve);
