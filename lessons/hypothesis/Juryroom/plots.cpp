/*
 * Draws the curves of the two races, the cutoff and the shaded areas in the plot that was set up
 * last. DecideAndShade carries a decision through: it applies the rule, outlines and fills an area
 * under each curve, adds the legends and draws the cutoff line on top. The plotting frame, the
 * races, Cutoff, the pen and the fill style are shared state, so the order of calls matters. A
 * setup function must come first, and ResetDecisionPlot has to run while Cutoff still has the
 * value of the line it erases.
 */
#include "lessons/hypothesis/Juryroom/plots.h"

#include <cmath>

#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// The rows of a plot above its axis.
constexpr int Headroom = 78;

// Where the lines that cross the axis end.
constexpr Real6 MeanLineFoot = -0.05;
constexpr Real6 CutoffLineFoot = -0.06;

// Nothing else in a plot has this colour, so a fill stops at its own outline only.
constexpr Colour OutlineColour = LightGrey;

struct Extent {
  Real6 left, right;
};

Real6 RelativeDensity(const Race& race, Real6 x) {
  const Real6 z = (x - race.mean) / race.spread;
  const Real6 exponent = -0.5 * z * z;
  return exponent < -88 ? 0 : std::exp(exponent);
}

int RowsAboveAxis(const Race& race, Real6 x) {
  return PlotOriginY - WorldToScreen(x, RelativeDensity(race, x)).y;
}

// Where the curve shows above the axis; turned inside out if it does nowhere.
Extent FindVisibleExtent(const Race& race, Real6 xMin, Real6 xMax) {
  // Both ends move inwards in steps of one IQ point. If no point rises a row above the axis they
  // pass each other, which gives TraceCurve no steps and makes ShadeUnderCurve give up.
  Extent extent = {xMin, xMax};
  while (extent.left < xMax && RowsAboveAxis(race, extent.left) == 0) ++extent.left;
  while (extent.right > xMin && RowsAboveAxis(race, extent.right) == 0) --extent.right;
  return extent;
}

void TraceCurve(const Race& race, const Extent& extent) {
  PlotMoveTo(extent.left, RelativeDensity(race, extent.left));
  for (Real6 x = extent.left; x <= extent.right; ++x) PlotLineTo(x, RelativeDensity(race, x));
}

void DrawNormalCurve(const Race& race) {
  SetPenColor(race.colour);
  TraceCurve(race, FindVisibleExtent(race, CurveXMin, CurveXMax));
}

void DrawMeanLine(const Race& race) {
  SetPenColor(race.colour);
  SetLineType(DottedLine);
  PlotLine(race.mean, 1, race.mean, MeanLineFoot);
  SetLineType(SolidLine);
}

void RedrawBothDistributions() {
  DrawBothDistributions(MeanLabel::None);
}

// A column in which the row above the axis is inside the area: beside its taller end.
std::optional<int> SeedColumn(const Race& race, const Extent& area) {
  const Real6 atLeft = RelativeDensity(race, area.left);
  const Real6 atRight = RelativeDensity(race, area.right);
  if (atLeft > atRight) return WorldToScreen(area.left, 0).x + 1;
  if (atRight > atLeft) return WorldToScreen(area.right, 0).x - 1;
  const Real6 middle = (area.left + area.right) / 2;
  // With one row or none, the row above the axis is the curve itself, and there is no inside to
  // fill.
  if (RowsAboveAxis(race, middle) < 2) return std::nullopt;
  return WorldToScreen(middle, 0).x;
}

// The pen colour is also the border at which the fill stops, so the caller has to set it first.
void FilledBox(int x1, int y1, int x2, int y2) {
  DrawFrame(x1, y1, x2, y2, 0);
  FloodFillAt(x1 + 1, y1 + 1, GetColor());
}

// A sample of the present fill style and what it stands for.
void DrawLegend(int rowsBelowPeak, const Piece& symbol) {
  const int y = WorldToScreen(CurveXMin, 1).y + rowsBelowPeak;
  SetPenColor(White);
  FilledBox(315, y, 332, y + 14);
  PlacePen(340, y + 4);
  WriteText(Sized(1, symbol));
}

void DrawPlotAxes() {
  SetPenColor(White);
  DrawAxes(Trunc(CurveXMax - CurveXMin), 0, 0, 0);
}

void SetupPlot(int top, int bottom) {
  ClearArea(0, top, 373, bottom);
  // A height of 1 takes 71 rows and the cutoff line, at 1.1, about 78, which is the headroom kept
  // above the axis.
  SetPlotOrigin(16, top + Headroom);
  SetPlotExtents(0, 333, 71, 0);
  SetPlotRanges(CurveXMin, CurveXMax, 0, 1);
  DrawPlotAxes();
}

}  // namespace

void SetupTallPlot() {
  SetupPlot(0, ShortPlotTop);
}

void SetupShortPlot() {
  SetupPlot(ShortPlotTop, 261);
}

void StartCommentary(int x, int y) {
  ReplaceTextFrom(142, x, y);
}

void DrawRaceDistribution(const Race& race, MeanLabel label, int labelShift) {
  DrawNormalCurve(race);
  DrawMeanLine(race);
  if (label == MeanLabel::None) return;
  PlotMoveTo(race.mean, MeanLineFoot);
  PlacePen(GetX() - 4 + labelShift, GetY() + 4);
  WriteText(Sized(1, label == MeanLabel::Population ? Mu(race.letter) : WriteMuXBar));
}

void DrawBothDistributions(MeanLabel label) {
  DrawRaceDistribution(Martians, label);
  DrawRaceDistribution(Venusians, label);
}

void DrawCutoffLine() {
  SetPenColor(White);
  PlotLine(Cutoff, 1.1, Cutoff, CutoffLineFoot);
}

void PointAtObservedMean(Real6 y) {
  const ScreenPoint tip = WorldToScreen(ObservedMean, y);
  SetPenColor(White);
  DrawArrow(tip.x, tip.y + 21, tip.x, tip.y, 0.2);
}

void MarkObservedMean() {
  PointAtObservedMean(-0.1);
  PlacePen(GetX() - 3, GetY() + 25);
  WriteText(Sized(1, WriteXBar));
}

void ShadeUnderCurve(Real6 x1, Real6 x2, const Race& race, const Shading& shading) {
  // The fill is set before the early returns, so that the legend shows the right pattern even if
  // the area is too small to shade.
  SetFill(shading.pattern, shading.colour);
  const Extent area = FindVisibleExtent(race, x1, x2);
  if (area.right - area.left <= 1) return;
  const std::optional<int> seedX = SeedColumn(race, area);
  if (!seedX) return;
  SetPenColor(OutlineColour);
  TraceCurve(race, area);
  // Steps of 1 can end short of the right edge: from 119.4 to an edge at 130 the last point is
  // 129.4. This line still closes the outline, without which the fill would leak out.
  PlotLineTo(area.right, 0);
  PlotLineTo(area.left, 0);
  PlotLineTo(area.left, RelativeDensity(race, area.left));
  FloodFillAt(*seedX, PlotOriginY - 1, OutlineColour);
  RedrawBothDistributions();
}

void DecideAndShade() {
  ApplyDecisionRule();
  ShadeUnderCurve(Cutoff, CurveXMax, Martians, RejectionShading);
  DrawLegend(0, WriteAlpha);
  ShadeUnderCurve(CurveXMin, Cutoff, Venusians, BetaShading);
  DrawLegend(30, WriteBeta);
  DrawCutoffLine();
}

void ResetDecisionPlot() {
  // The cleared area stops one row above the axis, which spares the labels and the arrow. The foot
  // of the cutoff line lies below the axis and is therefore erased by itself.
  ClearArea(PlotOriginX + 1, PlotOriginY - Headroom, WorldToScreen(PlotXMax, 0).x - 1,
            PlotOriginY - 1);
  SetDrawMode(DrawErase);
  PlotLine(Cutoff, -0.01, Cutoff, CutoffLineFoot);
  SetDrawMode(DrawNormal);
  DrawPlotAxes();
  RedrawBothDistributions();
}
