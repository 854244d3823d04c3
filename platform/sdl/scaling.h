// Enlarges a page to the pixels of a display, with even and sharp strokes. Knows nothing of SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"

struct PixelRect {
  int x, y, width, height;
  bool operator==(const PixelRect&) const = default;
};

inline constexpr PixelRect WholePage = {0, 0, ScreenWidth, ScreenHeight};

// What one column or row of the display shows: a column or row of the page and, where it straddles
// a boundary, a share of the next.
struct Coverage {
  int source;
  float shareOfNext;
};

struct Scaling {
  PixelRect picture;  // The largest 4:3 rectangle in the middle of the display.
  std::vector<Coverage> columns, rows;
};

// A display's pixels as 0xAARRGGBB, and the number of them from one row to the next.
struct Canvas {
  std::uint32_t* pixels;
  int stride;
};

// How a page is laid on a display of this size.
Scaling ScalingFor(int width, int height);

// A rectangle for each run of rows in which two pages differ, no wider than the differences.
std::vector<PixelRect> ChangedAreas(const PagePixels& before, const PagePixels& after);

// Paints every pixel of the display that shows some of an area of the page, and returns them.
PixelRect PaintScaled(const Scaling& scaling, const PagePixels& page, const Palette& palette,
                      PixelRect area, Canvas canvas);
