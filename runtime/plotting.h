// The plotting frame, which maps world coordinates to pixels; axes and arrows.
#pragma once

#include "platform/numbers.h"
#include "platform/screen.h"

// Lessons may read these; only the setters below change them.
inline int PlotOriginX, PlotOriginY;
inline int PlotExtLeft, PlotExtRight, PlotExtUp, PlotExtDown;
inline Real6 PlotXMin, PlotXMax, PlotYMin, PlotYMax;

// Gives the values above their defaults. A lesson sets its own frame before it plots.
void ResetPlotFrame();

// Sets the pixel where the axes cross.
void SetPlotOrigin(int x, int y);

// Sets the lengths of the axes from the origin, in pixels.
void SetPlotExtents(int left, int right, int up, int down);

// Sets the world values at the ends of the axes; an empty range keeps the scale it had.
void SetPlotRanges(Real6 xMin, Real6 xMax, Real6 yMin, Real6 yMax);

// The pixel of a world point, held within -2000 to 2200.
ScreenPoint WorldToScreen(Real6 x, Real6 y);

// Places the pen, and so the left margin, at a world point.
void PlotMoveTo(Real6 x, Real6 y);

// Draws a line between two world points.
void PlotLine(Real6 x1, Real6 y1, Real6 x2, Real6 y2);

// Draws a line from the pen to a world point.
void PlotLineTo(Real6 x, Real6 y);

// Draws an arrow between two world points.
void PlotArrow(Real6 x1, Real6 y1, Real6 x2, Real6 y2, Real6 head);

// Draws an arrow from the pen to a world point.
void PlotArrowTo(Real6 x, Real6 y, Real6 head);

// Draws both axes with long and short ticks every step; a step of 0 gives none.
void DrawAxes(Real6 xMajor, Real6 xMinor, Real6 yMajor, Real6 yMinor);

// Draws an arrow to (x2, y2), whose barbs are `head` (0 to 1) of its length.
void DrawArrow(int x1, int y1, int x2, int y2, Real6 head);

// Draws an arrow from the pen.
void DrawArrowTo(int x, int y, Real6 head);
