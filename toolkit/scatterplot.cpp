/*
 * Sets up a plotting frame from 0 to 1 on both axes and marks points in it. DrawUnitScatterFrame
 * has to run first, since PlotSample and PlotPoint place the pen in the frame's coordinates. The
 * markers then read the pen back with GetX and GetY and paint a block of pixels around it.
 */
#include "toolkit/scatterplot.h"

#include "toolkit/plot_label.h"

namespace {

void DrawBlock(int centreX, int centreY, Colour colour) {
  const Colour found = GetColor();
  SetDrawMode(DrawNormal);
  SetPenColor(colour);
  for (int x = centreX - 1; x <= centreX + 1; ++x) {
    for (int y = centreY - 1; y <= centreY + 1; ++y) DrawPixel(x, y);
  }
  SetPenColor(found);
}

}  // namespace

void DrawUnitScatterFrame(AxisNames names) {
  const Colour found = GetColor();
  SetPenColor(LightGrey);
  SetPlotOrigin(70, 175);
  SetPlotExtents(0, 201, 170, 0);
  SetPlotRanges(0, 1, 0, 1);
  DrawAxes(1, 0.1, 1, 0.1);
  SetTextSize(1);
  WriteLabel(0.9, -0.1, "high");
  WriteLabel(-0.22, 1, "high");
  WriteLabel(-0.22, 0.07, " low");
  WriteLabel(0.1, -0.1, "low");
  SetTextSize(2);
  if (names == AxisNames::Shown) {
    WriteLabel(-0.2, 0.55, "Y");
    WriteLabel(0.45, -0.1, "X");
  }
  SetPenColor(found);
}

void PlotSample(PointMarker marker) {
  for (std::size_t i = 0; i < SampleX.size(); ++i) {
    PlotMoveTo(SampleX[i], SampleY[i]);
    marker();
  }
}

void PlotPoint(WorldPoint point, Colour colour) {
  PointColour = colour;
  PlotMoveTo(point.x, point.y);
  MarkPointBlock();
}

void MarkPointYellow() {
  DrawBlock(GetX(), GetY(), Yellow);
}

void MarkPointBlock() {
  DrawBlock(GetX(), GetY(), PointColour);
}

void MarkPointAvoidingOverlap() {
  int x = GetX();
  int y = GetY();
  // Each test looks at the spot the one before left: from (50, 80) the tries are (50, 75), (44,
  // 75) and (44, 80), the last taken untested.
  if (GetPixel(x, y) != Black) y -= 5;
  if (GetPixel(x, y) != Black) x -= 6;
  if (GetPixel(x, y) != Black) y += 5;
  DrawBlock(x, y, Yellow);
}
