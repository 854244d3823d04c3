/*
 * Sets and clears drawing windows, keeping those of SetWindow above the status line. ClearArea
 * borrows SetWindow for its rectangle and then restores viewport and pen, so it can be called in
 * the middle of drawing.
 */
#include "runtime/window.h"

#include <algorithm>
#include <utility>

namespace {

void ClampToLimit(int& value, int limit) {
  value = std::clamp(value, 0, limit);
}

}  // namespace

void OrderCorners(int& x1, int& y1, int& x2, int& y2, bool clamp) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (clamp) {
    // Clamping keeps the order of the corners. A rectangle wholly off one side shrinks to the
    // screen's edge there.
    ClampPoint(x1, y1);
    ClampPoint(x2, y2);
  }
}

void ClampPoint(int& x, int& y) {
  ClampToLimit(x, GetMaxX());
  ClampToLimit(y, GetMaxY());
}

void SetWindow(int x1, int y1, int x2, int y2) {
  OrderCorners(x1, y1, x2, y2, true);
  SetViewPort(x1, y1, x2, std::min(y2, LessonArea.y2), true);
}

ViewSettings UseWholeScreen() {
  const ViewSettings replaced = GetViewSettings();
  SetViewPort({WholeScreen, true});
  return replaced;
}

int ViewportRight() {
  return GetViewSettings().box.x2;
}

void ClearWindow() {
  ClearViewPort();
}

void ClearArea(int x1, int y1, int x2, int y2) {
  // No window can be set there, and the one in force would be cleared instead.
  if (std::min(y1, y2) > LessonArea.y2) return;
  const ViewSettings view = GetViewSettings();
  const ScreenPoint pen = {GetX(), GetY()};
  SetWindow(x1, y1, x2, y2);
  ClearViewPort();
  SetViewPort(view);
  // ClearViewPort has moved the pen. It goes back only after the viewport in which its position
  // was read.
  MoveTo(pen.x, pen.y);
}

void ClearBox(int x, int y, int width, int height) {
  // ClearBox(10, 20, 8, 8) clears columns 10 to 17 and rows 20 to 28.
  ClearArea(x, y, x + width - 1, y + height);
}
