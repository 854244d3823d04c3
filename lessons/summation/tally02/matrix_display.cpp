/*
 * Draws a matrix cell by cell, as symbols or as numbers. Both kinds take their positions from
 * ColumnX and RowY, so within one layout a number lands exactly where its symbol was. Only
 * DrawEntries clears a cell before writing.
 */
#include "lessons/summation/tally02/matrix_display.h"

#include "toolkit/page.h"

namespace {

// Closes the gap that a subscript leaves behind it.
void StepBackTwoPixels() {
  MovePen(GetX() - 2, GetY());
}

}  // namespace

int ColumnX(const MatrixLayout& layout, int j) {
  return layout.left + layout.columnStep * (j - 1);
}

// Rows are 26 apart in every layout, so row 9 of TreatmentLayout starts at 52 + 26 * 8 = 260.
int RowY(const MatrixLayout& layout, int i) {
  return layout.top + 26 * (i - 1);
}

// StepBackTwoPixels is passed without being called, so that it can move the pen between the two
// subscripts when the piece is written.
Piece DoubleSubscripted(const Text255& i, const Text255& j, const CellColours& colours) {
  return Joined(
      {In(colours.x, "X"), In(colours.i, Sub(i)), StepBackTwoPixels, In(colours.j, Sub(j))});
}

void DrawDoubleSubscriptCell(const MatrixLayout& layout, int i, int j, const CellColours& colours) {
  MovePen(ColumnX(layout, j), RowY(layout, i));
  WriteText(DoubleSubscripted(IntToText(i), IntToText(j), colours));
}

void DrawMatrixColumn(const MatrixLayout& layout, int j, const CellColours& colours) {
  for (int i = 1; i <= RowCount; ++i) DrawDoubleSubscriptCell(layout, i, j, colours);
}

void DrawMatrixRow(const MatrixLayout& layout, int i, const CellColours& colours) {
  for (int j = 1; j <= ColumnCount; ++j) DrawDoubleSubscriptCell(layout, i, j, colours);
}

void DrawSymbolMatrix(const MatrixLayout& layout) {
  for (int j = 1; j <= ColumnCount; ++j) DrawMatrixColumn(layout, j, Plain);
}

void DrawEntries(const MatrixLayout& layout, const Matrix& matrix, Colour colour) {
  for (int j = 1; j <= ColumnCount; ++j) {
    for (int i = 1; i <= RowCount; ++i) {
      MovePen(ColumnX(layout, j), RowY(layout, i));
      // The box is smaller than the step to the next cell, 26 down and at least 40 across, so
      // neighbours stay whole.
      ClearBox(GetX(), GetY(), 36, 22);
      WriteText(In(colour, matrix.At(i, j)));
    }
  }
}

void DrawDivider(int x) {
  UseNormalColour();
  DrawLine(x, 0, x, LessonArea.y2);
}

void StartCommentary(int x, int y) {
  ClearFrom(x, 0);
  StartText(x, y);
}

void DrawCellFrame(const ScreenBox& box, Colour colour) {
  SetPenColor(colour);
  DrawFrame(box.x1, box.y1, box.x2, box.y2, 0);
  UseNormalColour();
}
