/*
 * Turns rows of text into pixels, and drawings into images that are captured from the hidden page,
 * so that nothing shows while they are made.
 */
#include "toolkit/pictures.h"

#include <cstring>

void DrawRows(PictureRows rows, int x, int y) {
  for (const char* row : rows) {
    for (int column = 0; row[column] != '\0'; ++column) {
      if (row[column] == '1') DrawPixel(x + column, y);
    }
    ++y;
  }
}

ImageBuffer BuildPicture(const ScreenBox& box, const std::function<void()>& draw) {
  SetActivePage(1);
  ClearWindow();
  draw();
  ImageBuffer picture;
  GetImage(box.x1, box.y1, box.x2, box.y2, picture);
  // Leaves the hidden page empty before drawing returns to page 0.
  ClearWindow();
  SetActivePage(0);
  return picture;
}

ImageBuffer BuildPicture(PictureRows rows, Colour colour, const std::function<void()>& finish) {
  // There must be at least one row. Sixteen rows of 16 give the box (1, 1) to (16, 16), both
  // corners included.
  const int width = static_cast<int>(std::strlen(rows.front()));
  return BuildPicture({1, 1, width, static_cast<int>(rows.size())}, [&] {
    SetPenColor(colour);
    DrawRows(rows, 1, 1);
    if (finish) finish();
  });
}
