// The window that lessons draw in: the screen above the status line.
#pragma once

#include "platform/screen.h"

inline constexpr ScreenBox LessonArea = {0, 0, 639, 340};

// Puts the corners in order and, with `clamp`, on the screen.
void OrderCorners(int& x1, int& y1, int& x2, int& y2, bool clamp);

// Moves a point onto the screen.
void ClampPoint(int& x, int& y);

// Makes a rectangle, cut to the lesson area, the clipping window.
void SetWindow(int x1, int y1, int x2, int y2);

// Makes the whole screen the viewport, status line included, and returns the one it replaces.
ViewSettings UseWholeScreen();

// The window's right edge in screen coordinates.
int ViewportRight();

// Clears the window; the pen goes to its top-left corner.
void ClearWindow();

// Clears a rectangle of the lesson area; window and pen stay.
void ClearArea(int x1, int y1, int x2, int y2);

// Clears `width` columns and `height` + 1 rows, the last being where an underline would be.
void ClearBox(int x, int y, int width, int height);
