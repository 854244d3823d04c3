/*
 * Copies rectangles between the active page and an ImageBuffer. GetImage and PutImage each hand a
 * row operation to ForEachRow, which does all the clipping, so the operations need no bounds
 * checks of their own. Reading is limited by the screen alone, writing by ClipBox.
 */
#include "platform/images.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/graphics_state.h"

namespace {

// Calls `transfer(offset into the image, pixel of the page, count)` for the part of each row
// of the image that lies within the limit.
void ForEachRow(const ImageBuffer& image, ScreenPoint corner, const ScreenBox& limit,
                const auto& transfer) {
  // An image 10 wide at x = -3, limited to the screen, gets left = 0 and count = 6 - 0 + 1 = 7,
  // and its rows are read from offset 3.
  const int left = std::max(corner.x, limit.x1);
  const int count = std::min(corner.x + image.width - 1, limit.x2) - left + 1;
  const int bottom = std::min(corner.y + image.height - 1, limit.y2);
  if (count <= 0) return;
  for (int y = std::max(corner.y, limit.y1); y <= bottom; ++y) {
    transfer((y - corner.y) * image.width + left - corner.x, &PixelAt(left, y), count);
  }
}

}  // namespace

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  return static_cast<std::size_t>(std::abs(x2 - x1) + 1) * (std::abs(y2 - y1) + 1);
}

void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& image) {
  image.width = std::abs(x2 - x1) + 1;
  image.height = std::abs(y2 - y1) + 1;
  // Zeroing first means that parts of the rectangle off the screen hold 0 and not pixels of an
  // earlier image.
  image.pixels.assign(ImageSize(x1, y1, x2, y2), 0);
  ForEachRow(image, OnScreen(std::min(x1, x2), std::min(y1, y2)), WholeScreen,
             [&](int offset, const std::uint8_t* page, int count) {
               std::copy_n(page, count, &image.pixels[offset]);
             });
}

void PutImage(int x, int y, const ImageBuffer& image, PutMode mode) {
  ForEachRow(image, OnScreen(x, y), ClipBox(), [&](int offset, std::uint8_t* page, int count) {
    const std::uint8_t* row = &image.pixels[offset];
    switch (mode) {
      case CopyPut:
        std::copy_n(row, count, page);
        break;
      case OrPut:
        std::transform(row, row + count, page, page, std::bit_or());
        break;
      // Putting the same image twice at the same place restores what was there.
      case XorPut:
        std::transform(row, row + count, page, page, std::bit_xor());
        break;
    }
  });
}
