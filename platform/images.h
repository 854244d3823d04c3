// Rectangles of the screen, captured and put back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ImageBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row after row
};

enum PutMode { CopyPut, OrPut, XorPut };

// The bytes that a capture of the rectangle takes.
std::size_t ImageSize(int x1, int y1, int x2, int y2);

// Captures a rectangle of the active page, taking memory only if the buffer lacks it.
// What lies off the screen is captured as clear.
void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& image);

// Puts a picture with its top-left corner at (x, y), clipped on all sides.
void PutImage(int x, int y, const ImageBuffer& image, PutMode mode);
