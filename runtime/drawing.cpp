/*
 * Draws figures for a lesson on top of the platform's calls, adding the draw mode and the movement
 * of the pen. Lines and circles borrow the pen colour: it is saved, replaced by LineColour and put
 * back.
 */
#include "runtime/drawing.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/pen.h"

namespace {

void SetThickness(LineThickness thickness) {
  const LineSettings line = GetLineSettings();
  SetLineStyle(line.style, line.pattern, thickness);
}

}  // namespace

void DrawLine(int x1, int y1, int x2, int y2) {
  const Colour colour = GetColor();
  SetColor(LineColour());
  Line(x1, y1, x2, y2);
  SetColor(colour);
  // Line leaves the pen alone; moving it here lets DrawLineTo go on from this end.
  MovePen(x2, y2);
}

void DrawLineTo(int x, int y) {
  DrawLine(GetX(), GetY(), x, y);
}

void DrawCircle(int x, int y, int radius) {
  const Colour colour = GetColor();
  SetColor(LineColour());
  Circle(x, y, radius);
  SetColor(colour);
  MovePen(x, y);
}

void DrawPixel(int x, int y) {
  PutPixel(x, y, GetColor());
  MovePen(x, y);
}

void FloodFillAt(int x, int y, Colour border) {
  FloodFill(x, y, border);
}

void SetFill(FillStyle style, Colour colour) {
  SetFillStyle(style, colour);
}

void SetFillPatternBytes(const FillPattern& rows, Colour colour) {
  SetFillPattern(rows, colour);
}

void SetLineType(int type) {
  // A type of 0xF0F0 is clamped to UserPatternLine and its low 16 bits become the pattern; for 0
  // to 3 the pattern is stored but not used.
  SetLineStyle(static_cast<LineStyle>(std::clamp<int>(type, SolidLine, UserPatternLine)),
               static_cast<std::uint16_t>(type), GetLineSettings().thickness);
}

void ThickLines() {
  SetThickness(ThickWidth);
}

void NormalLines() {
  SetThickness(NormalWidth);
}

Colour LineColour() {
  return CurrentDrawMode == DrawErase ? GetBkColor() : GetColor();
}

std::vector<int> RingsOf(int border) {
  std::vector<int> rings = {0};
  // Border 3 gives 0, 1, 2 and -3 gives 0, -1, -2; borders 0, 1 and -1 all give the single ring 0.
  for (int ring = 1; ring < std::abs(border); ++ring) rings.push_back(border < 0 ? -ring : ring);
  return rings;
}
