// The two curves of the present situation, the cutoff and the shaded areas. Every curve is 1 high.
#pragma once

#include "lessons/hypothesis/Juryroom/races.h"
#include "runtime/lesson_runtime.h"

// The first row of the short plot, and the first below it.
inline constexpr int ShortPlotTop = 135;
inline constexpr int BelowShortPlot = 263;

enum class MeanLabel { None, Population, Sampling };

struct Shading {
  FillStyle pattern;
  Colour colour;
};

// The areas in which the null hypothesis is rejected, and that in which it wrongly is not.
inline constexpr Shading RejectionShading = {InterleaveFill, LightRed};
inline constexpr Shading BetaShading = {CloseDotFill, LightMagenta};

// Each clears its place, draws the axes and becomes the plotting frame. The tall plot is at the
// top left of the screen and the short one below it.
void SetupTallPlot();
void SetupShortPlot();

// Clears what is below the tall plot and starts body text there.
void StartCommentary(int x, int y);

// Draws a curve and the dotted line of its mean, with the label under that line or `labelShift`
// pixels further right.
void DrawRaceDistribution(const Race& race, MeanLabel label, int labelShift = 0);

// The same for both races.
void DrawBothDistributions(MeanLabel label);

// Draws the white line at Cutoff.
void DrawCutoffLine();

// Draws an arrow up to the observed mean, with its tip at the height y, and leaves the pen there.
void PointAtObservedMean(Real6 y);

// The arrow with x-bar under it.
void MarkObservedMean();

// Shades under a curve from x1 to x2, if enough of it shows there, and draws both curves again.
// The shading is the fill style afterwards.
void ShadeUnderCurve(Real6 x1, Real6 x2, const Race& race, const Shading& shading);

// Applies the decision rule and shows the cutoff, the areas of alpha and beta, and their legend.
void DecideAndShade();

// Takes the shading, the legend and the line at Cutoff away, and leaves the two curves.
void ResetDecisionPlot();
