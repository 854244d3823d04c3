/*
 * Draws bells and skewed curves in one plotting frame and shades critical regions on the bell. The
 * frame's ranges are shared state that changes on the way: labels and skewed curves use score
 * ranges, and the bell and whatever is drawn later use -reach to reach.
 */
#include "toolkit/distribution_curves.h"

#include <cmath>

#include "toolkit/distributions.h"
#include "toolkit/plot_label.h"
#include "toolkit/prose.h"

namespace {

constexpr int HighestScore = 330;

// Counts its steps, since a sum of fractions may fall short of the last point or pass it.
void TraceCurve(Real6 from, Real6 to, Real6 step, const auto& height) {
  // The sampling bell runs from -4 to 4 by 0.2, which makes 40 steps; a skewed curve takes 33
  // steps of 10.
  PlotMoveTo(from, height(from));
  for (int i = 1; i <= Round((to - from) / step); ++i) {
    PlotLineTo(from + i * step, height(from + i * step));
  }
}

void LabelScoreAxis() {
  WriteLabel(290, -0.001, "high");
  WriteLabel(5, -0.001, "low");
  SetTextSize(2);
  WriteLabel(150, -0.001, In(LightRed, "Z"));
}

void DrawNumberedBell() {
  DrawDistributionCurve(CurveShape::Bell, SamplingCurve);
  DrawAxes(0, 1, 0, 0);
  for (int z = -4; z <= 4; ++z) {
    const ScreenPoint tick = WorldToScreen(z, 0);
    // Negative numbers start 6 pixels further left to make room for the minus sign.
    PlacePen(tick.x - (z < 0 ? 8 : 2), tick.y + 5);
    WriteText(z);
  }
}

}  // namespace

void DrawDistributionCurve(CurveShape shape, const CurveStyle& style) {
  SetPenColor(LightGrey);
  SetPlotOrigin(60, 157);
  SetPlotExtents(0, 230, style.height, 0);
  UseScoreRanges();
  DrawAxes(0, 0, 0, 0);
  SetTextSize(1);
  if (style.labelled) LabelScoreAxis();
  SetPenColor(style.colour);
  if (shape != CurveShape::Bell) {
    TraceCurve(0, HighestScore, 10, [&](Real6 x) {
      // The negative skew is the same density read backwards: its height at 0 is the positive
      // curve's at 330.
      return ExGaussianDensity(shape == CurveShape::PositivelySkewed ? x : HighestScore - x);
    });
  }
  // This must follow the labels and skewed curves, which are placed in score ranges. It is done
  // for every shape, so callers find the same frame.
  SetPlotRanges(-style.reach, style.reach, 0, 1.2);
  if (shape == CurveShape::Bell) {
    TraceCurve(-style.reach, style.reach, 0.2,
               [&](Real6 x) { return std::exp(-x * x / style.bellWidth); });
  }
}

void UseScoreRanges() {
  SetPlotRanges(0, HighestScore, 0, 0.012);
}

void ShowCriticalRegion(int confidence, Curve curve) {
  const Real6 critical = CriticalZ(confidence);
  const Real6 height = confidence == 99 ? 1.2 : confidence == 95 ? 1.1 : 1.0;
  if (curve == Curve::DrawnFirst) DrawNumberedBell();
  SetPenColor(LightGrey);
  // Drawn downwards, so that the pen ends at the line's foot, from which the fill seed is
  // measured.
  PlotLine(-critical, height, -critical, 0);
  const ScreenPoint left = PenPosition();
  PlotLine(critical, height, critical, 0);
  // Over a narrower level the older lines are borders too, so each side needs its own seed.
  SetFill(SolidFill, LightRed);
  // The fill stops at light grey, so the bell, axis and critical lines must all have that colour.
  FloodFillAt(left.x + 4, left.y - 1, LightGrey);
  FloodFillAt(GetX() - 4, left.y - 1, LightGrey);
}
