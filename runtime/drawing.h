// Lines, frames, circles, pixels and fills. In DrawErase lines, frames and circles are drawn in
// the background colour, which takes away the same figure drawn before.
#pragma once

#include <vector>

#include "platform/fill.h"
#include "platform/shapes.h"

// Draws a line and leaves the pen at its end.
void DrawLine(int x1, int y1, int x2, int y2);

// Draws a line from the pen.
void DrawLineTo(int x, int y);

// Draws a rectangle: one ring for border 0, n rings outwards for n, and inwards for -n.
// The pen goes to its first corner.
void DrawFrame(int x1, int y1, int x2, int y2, int border);

// Draws a circle and leaves the pen at its centre.
void DrawCircle(int x, int y, int radius);

// Draws a pixel in the pen colour and leaves the pen on it.
void DrawPixel(int x, int y);

// Fills the area around (x, y) that the border colour encloses.
void FloodFillAt(int x, int y, Colour border);

// Chooses a predefined fill.
void SetFill(FillStyle style, Colour colour);

// Chooses a fill of eight rows of one's own.
void SetFillPatternBytes(const FillPattern& rows, Colour colour);

// Chooses a LineStyle; a larger value is itself the bit pattern.
void SetLineType(int type);

// Makes lines 3 pixels thick.
void ThickLines();

// Makes lines 1 pixel thick.
void NormalLines();

// The colour that the draw mode gives to lines.
Colour LineColour();

// The distance from its rectangle of each ring of a frame.
std::vector<int> RingsOf(int border);
