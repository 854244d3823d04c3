/*
 * Maps world coordinates to pixels and draws lines, arrows and axes. The setters store the frame
 * and let RecomputePlotScale derive the pixel edges and scales, which WorldToScreen then reads.
 * The Plot functions convert their points and hand them to the pen or to the pixel drawing
 * functions.
 */
#include "runtime/plotting.h"

#include <algorithm>

#include "runtime/drawing.h"
#include "runtime/pen.h"

namespace {

int PlotLeftPx, PlotRightPx, PlotTopPx, PlotBottomPx;
// Pixels per world unit along each axis.
Real6 PlotXScale, PlotYScale;

void RecomputePlotScale() {
  PlotLeftPx = PlotOriginX - PlotExtLeft;
  PlotRightPx = PlotOriginX + PlotExtRight;
  PlotTopPx = PlotOriginY - PlotExtUp;
  PlotBottomPx = PlotOriginY + PlotExtDown;
  // The two lengths together span the range: 100 pixels on each side and x from 0 to 10 give a
  // scale of 20. The test keeps an empty range from dividing by zero.
  if (PlotXMax > PlotXMin) PlotXScale = (PlotExtLeft + PlotExtRight) / (PlotXMax - PlotXMin);
  if (PlotYMax > PlotYMin) PlotYScale = (PlotExtUp + PlotExtDown) / (PlotYMax - PlotYMin);
}

int ToPixel(Real6 position) {
  // Clamped before rounding, so that a huge value cannot overflow the int; 5000 gives 2200.
  return Round(std::clamp(position, -2000.0, 2200.0));
}

void DrawXTicks(Real6 step, int reach) {
  // Ticks count from the low end of the range, not from the origin: -5 to 5 in steps of 2 gives
  // -5, -3, -1, 1, 3 and 5. A step of 0 or less has to be refused, as the loop would not end.
  for (Real6 value = PlotXMin; step > 0 && value <= PlotXMax; value += step) {
    const int x = WorldToScreen(value, 0).x;
    DrawLine(x, PlotOriginY - reach, x, PlotOriginY + reach);
  }
}

void DrawYTicks(Real6 step, int reach) {
  for (Real6 value = PlotYMin; step > 0 && value <= PlotYMax; value += step) {
    const int y = WorldToScreen(0, value).y;
    DrawLine(PlotOriginX - reach, y, PlotOriginX + reach, y);
  }
}

}  // namespace

// Only the stored values change here; the pixel edges and scales follow at the next call of a
// setter.
void ResetPlotFrame() {
  PlotOriginX = (GetMaxX() + 1) / 2;
  PlotOriginY = (GetMaxY() - 8) / 2;
  PlotExtLeft = PlotExtRight = PlotExtUp = PlotExtDown = 100;
  PlotXMin = PlotYMin = 0;
  PlotXMax = PlotYMax = 1;
}

void SetPlotOrigin(int x, int y) {
  PlotOriginX = x;
  PlotOriginY = y;
  RecomputePlotScale();
}

void SetPlotExtents(int left, int right, int up, int down) {
  PlotExtLeft = left;
  PlotExtRight = right;
  PlotExtUp = up;
  PlotExtDown = down;
  RecomputePlotScale();
}

void SetPlotRanges(Real6 xMin, Real6 xMax, Real6 yMin, Real6 yMax) {
  PlotXMin = xMin;
  PlotXMax = xMax;
  PlotYMin = yMin;
  PlotYMax = yMax;
  RecomputePlotScale();
}

ScreenPoint WorldToScreen(Real6 x, Real6 y) {
  // With the left edge at 220 and a scale of 20, x = 5 in a range from 0 lands at 320. World y
  // grows upwards and screen y downwards, hence the minus for y.
  return {ToPixel(PlotLeftPx + (x - PlotXMin) * PlotXScale),
          ToPixel(PlotBottomPx - (y - PlotYMin) * PlotYScale)};
}

void PlotMoveTo(Real6 x, Real6 y) {
  const ScreenPoint to = WorldToScreen(x, y);
  PlacePen(to.x, to.y);
}

void PlotLine(Real6 x1, Real6 y1, Real6 x2, Real6 y2) {
  const ScreenPoint from = WorldToScreen(x1, y1);
  // MovePen leaves the left margin as it was, unlike PlotMoveTo.
  MovePen(from.x, from.y);
  PlotLineTo(x2, y2);
}

void PlotLineTo(Real6 x, Real6 y) {
  const ScreenPoint to = WorldToScreen(x, y);
  DrawLineTo(to.x, to.y);
}

void PlotArrow(Real6 x1, Real6 y1, Real6 x2, Real6 y2, Real6 head) {
  const ScreenPoint from = WorldToScreen(x1, y1);
  MovePen(from.x, from.y);
  PlotArrowTo(x2, y2, head);
}

void PlotArrowTo(Real6 x, Real6 y, Real6 head) {
  const ScreenPoint to = WorldToScreen(x, y);
  DrawArrowTo(to.x, to.y, head);
}

void DrawAxes(Real6 xMajor, Real6 xMinor, Real6 yMajor, Real6 yMinor) {
  DrawLine(PlotLeftPx, PlotOriginY, PlotRightPx, PlotOriginY);
  DrawXTicks(xMajor, 4);
  DrawXTicks(xMinor, 2);
  DrawLine(PlotOriginX, PlotTopPx, PlotOriginX, PlotBottomPx);
  DrawYTicks(yMajor, 4);
  DrawYTicks(yMinor, 2);
  MovePen(PlotOriginX, PlotOriginY);
}

void DrawArrow(int x1, int y1, int x2, int y2, Real6 head) {
  head = std::clamp(head, 0.0, 1.0);
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  DrawLine(x1, y1, x2, y2);
  // The two factors differ because pixels are taller than they are wide.
  for (const int side : {1, -1}) {
    // Each barb starts back along the shaft and off to one side. From (0, 0) to (100, 0) with a
    // head of 0.2, the barbs run from (80, -7) and (80, 7) to the tip.
    DrawLine(x2 - Round(head * (dx - side * 0.64 * dy)), y2 - Round(head * (dy + side * 0.35 * dx)),
             x2, y2);
  }
}

void DrawArrowTo(int x, int y, Real6 head) {
  DrawArrow(GetX(), GetY(), x, y, head);
}
