/*
 * Keeps the current fill pattern and colour in Graphics and paints connected areas of the active
 * page with them. FloodFill works from its own stack of pending pixels instead of recursion, so a
 * large area cannot exhaust the call stack.
 */
#include "platform/fill.h"

#include <algorithm>
#include <vector>

#include "platform/drawing_observer.h"
#include "platform/graphics_state.h"

namespace {

constexpr FillPattern InterleavePattern = {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};
constexpr FillPattern CloseDotPattern = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};

// Tiles by screen coordinates and not from the seed, so separate fills with one pattern line up.
// For x = 10 the mask is 0x80 >> 2 = 0x20, the third pixel of the tile.
Colour PatternColourAt(int x, int y) {
  return (Graphics.fillPattern[y % 8] & (0x80 >> x % 8)) != 0 ? Graphics.fillColour : Black;
}

}  // namespace

void SetFillStyle(FillStyle style, Colour colour) {
  switch (style) {
    case SolidFill:
      return SetFillPattern(SolidPattern, colour);
    case InterleaveFill:
      return SetFillPattern(InterleavePattern, colour);
    case CloseDotFill:
      return SetFillPattern(CloseDotPattern, colour);
  }
}

void SetFillPattern(const FillPattern& pattern, Colour colour) {
  Graphics.fillPattern = pattern;
  Graphics.fillColour = colour;
}

void FloodFill(int x, int y, Colour border) {
  // A pattern's own pixels cannot tell what has been filled, so that is recorded apart.
  std::vector<bool> reached(ScreenWidth * ScreenHeight);
  std::vector<ScreenPoint> pending;
  // Marks a pixel when it is pushed, not when it is popped, so none is pushed twice. The viewport
  // bounds the fill even when clipping is off, and is tested first because the two lookups after
  // it need coordinates on the screen.
  const auto reach = [&](int column, int row) {
    if (!Contains(Graphics.view.box, column, row) || reached[row * ScreenWidth + column] ||
        PixelAt(column, row) == border) {
      return;
    }
    reached[row * ScreenWidth + column] = true;
    pending.push_back({column, row});
  };

  const ScreenPoint seed = OnScreen(x, y);
  reach(seed.x, seed.y);
  // A seed on the border or outside the viewport ends here, without a call to the observer.
  if (pending.empty()) return;
  ScreenBox extent = {seed.x, seed.y, seed.x, seed.y};
  while (!pending.empty()) {
    const auto [column, row] = pending.back();
    pending.pop_back();
    PixelAt(column, row) = PatternColourAt(column, row);
    extent = {std::min(extent.x1, column), std::min(extent.y1, row), std::max(extent.x2, column),
              std::max(extent.y2, row)};
    reach(column, row - 1);
    reach(column, row + 1);
    reach(column - 1, row);
    reach(column + 1, row);
  }
  if (Observer.afterFill != nullptr) Observer.afterFill(seed, extent);
}
