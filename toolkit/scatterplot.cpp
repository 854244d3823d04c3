#include "toolkit/scatterplot.h"

#include "toolkit/samples.h"

namespace {

void Label(Real6 x, Real6 y, const char* text) {
  PlotMoveTo(x, y);
  WriteText(text);
}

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
  Label(0.9, -0.1, "high");
  Label(-0.22, 1, "high");
  Label(-0.22, 0.07, " low");
  Label(0.1, -0.1, "low");
  SetTextSize(2);
  if (names == AxisNames::Shown) {
    Label(-0.2, 0.55, "Y");
    Label(0.45, -0.1, "X");
  }
  SetPenColor(found);
}

void PlotSample(PointMarker marker) {
  for (std::size_t i = 0; i < SampleX.size(); ++i) {
    PlotMoveTo(SampleX[i], SampleY[i]);
    marker();
  }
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
  if (GetPixel(x, y) != Black) y -= 5;
  if (GetPixel(x, y) != Black) x -= 6;
  if (GetPixel(x, y) != Black) y += 5;
  DrawBlock(x, y, Yellow);
}
