#include "lessons/correlation_further/linkup09/overlap_circles.h"

#include <cstdlib>

#include "toolkit/lesson_toolkit.h"

namespace {

struct OverlapOffset {
  int upToPercent;
  Real6 offset;  // of each centre from the middle, in radii
};

// An offset h gives an overlap of (2 acos(h) - 2h sqrt(1 - h * h)) / pi, which has no simple
// inverse. Each row is right for one percentage in its range, most of them squares.
constexpr OverlapOffset OverlapOffsetTable[] = {
    {0, 1.1},     {2, 0.9587},  {6, 0.8953}, {9, 0.81884}, {13, 0.8053}, {20, 0.7316}, {30, 0.6347},
    {42, 0.5283}, {49, 0.4125}, {56, 0.404}, {73, 0.2867}, {95, 0.1498}, {99, 0.0075}};

Real6 OffsetFor(int percent) {
  for (const auto [upToPercent, offset] : OverlapOffsetTable) {
    if (percent <= upToPercent) return offset;
  }
  return 0;
}

void WriteOverlapNote(int x, int percent) {
  SetPenColor(LightRed);
  DrawLine(OverlapMiddleX, OverlapMiddleY, OverlapMiddleX, 5);
  DrawLineTo(x, 5);
  StartNote(White, x + 6, 0);
  WriteLine("OVERLAP:");
  WriteLine(percent, "% OF THE AREA");
  WriteText("OF EACH CIRCLE.");
}

}  // namespace

void DrawOverlapCircles(int radius, int percent, OverlapLabels labels) {
  percent = std::abs(percent);
  const int offset = Round(radius * OffsetFor(percent));
  const int leftCircleX = OverlapMiddleX - offset;
  const int rightCircleX = OverlapMiddleX + offset;
  SetPenColor(White);
  DrawCircle(leftCircleX, OverlapMiddleY, radius);
  DrawCircle(rightCircleX, OverlapMiddleY, radius);
  SetFill(SolidFill, Green);
  if (percent > 0) FloodFillAt(OverlapMiddleX, OverlapMiddleY, White);
  SetTextSize(2);
  PlacePen(leftCircleX - radius - 30, 43);
  WriteText("X");
  PlacePen(rightCircleX + radius + 20, 43);
  WriteText("Y");
  if (labels == OverlapLabels::NamesAndNote) WriteOverlapNote(rightCircleX + radius + 8, percent);
}
