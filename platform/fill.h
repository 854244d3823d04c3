// The flood fill and its patterns.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"

enum FillStyle { SolidFill = 1, InterleaveFill = 9, CloseDotFill = 11 };

// Eight rows from the top, the highest bit leftmost, tiled from the screen's corner.
// A set bit takes the fill colour and a clear one the background.
using FillPattern = std::array<std::uint8_t, 8>;

inline constexpr FillPattern SolidPattern = {255, 255, 255, 255, 255, 255, 255, 255};

// Chooses a predefined pattern and its colour.
void SetFillStyle(FillStyle style, Colour colour);

// Chooses a pattern of one's own and its colour.
void SetFillPattern(const FillPattern& pattern, Colour colour);

// Fills all that can be reached from (x, y) by steps left, right, up and down without touching
// the border colour or leaving the viewport. A seed on the border fills nothing.
void FloodFill(int x, int y, Colour border);
