// Pictures that are written as rows of "0" and "1".
#pragma once

#include <functional>
#include <span>

#include "runtime/lesson_runtime.h"

// From the top; "1" is a lit pixel and any other character an unlit one.
using PictureRows = std::span<const char* const>;

// Draws the lit pixels in the pen colour, with the picture's top-left corner at (x, y).
void DrawRows(PictureRows rows, int x, int y);

// Calls `draw` on the cleared hidden page and returns what is then in the box.
ImageBuffer BuildPicture(const ScreenBox& box, const std::function<void()>& draw);

// The picture of some rows in a colour, which stays the pen's. They are drawn at (1, 1), and
// `finish` may then add to them, with fills for instance.
ImageBuffer BuildPicture(PictureRows rows, Colour colour, const std::function<void()>& finish = {});
