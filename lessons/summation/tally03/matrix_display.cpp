/*
 * Draws the matrix of pairs and recolours its rows or columns. Both go through PaintEntry, whose
 * positions are fixed, so a repainted digit covers the old one.
 */
#include "lessons/summation/tally03/matrix_display.h"

#include "toolkit/lesson_toolkit.h"

namespace {

void PaintEntry(const PairMatrix& matrix, int row, int column, Colour colour) {
  // Row 5, column 1, the last entry, lands at x 52, y 190.
  PlacePen(20 + 32 * column, 100 + 18 * row);
  WriteText(In(colour, matrix[row][column]));
}

}  // namespace

void DrawPairMatrix(const PairMatrix& matrix, int frameDrop) {
  StartPage(40, 73);
  SetPenColor(Yellow);
  WriteText(Underlined("X"));
  for (int row = 0; row < MatrixRows; ++row) PaintRow(matrix, row, White);
  // Must directly follow the rows, because the pen still stands behind the last entry.
  DrawFrame(10, 70, GetX() + 10, GetY() + frameDrop, 1);
  UseNormalColour();
}

void PaintRow(const PairMatrix& matrix, int row, Colour colour) {
  for (int column = 0; column < MatrixColumns; ++column) PaintEntry(matrix, row, column, colour);
}

void PaintColumn(const PairMatrix& matrix, int column, Colour colour) {
  for (int row = 0; row < MatrixRows; ++row) PaintEntry(matrix, row, column, colour);
}
