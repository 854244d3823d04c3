/*
 * Explains the order of the two subscripts on a matrix that stays at the left while the text
 * beside it changes. After a summary page, StateRowThenColumn draws the matrix and the divider,
 * and the later steps add numbers and temporary frames to them. Each frame is removed by drawing
 * it again in black at the same coordinates. At the end the symbols are white and the frames gone,
 * but the row and column numbers remain.
 */
#include "lessons/summation/tally02/matrix_notation.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void AnnounceSummary() {
  StartPage(0, 70);
  WriteLine("In a moment we'll have a short quiz on");
  WriteLine("double summation. Before that, let's");
  WriteLine("summarize the matrix notation that we");
  WriteLine("have been using.");
  NewLine(1);
  WriteLine("It is well worth remembering, because");
  WriteLine("this notation is used universally.");
  WriteLine("You will meet it in every textbook");
  WriteLine("that deals with summation or with");
  WriteText("matrices.");
  WaitForEnterAndClear();
}

void StateRowThenColumn() {
  DrawSymbolMatrix(NumberedLayout);
  DrawDivider(200);
  StartText(220, 35);
  WriteLine("Notice that when we use");
  WriteLine("two subscripts, ", X("ij"), ", the");
  WriteLine("first subscript always");
  WriteLine("refers to the ", Underlined("row"), " number");
  WriteLine("and the second subscript");
  WriteLine("always refers to the");
  WriteText(Underlined("column"), " number.");
  WaitForEnter();
}

// Row 1 is framed from y = 48 to 71 and row 2 from 74 to 97, so neighbouring frames never share a
// line. The right edge at 198 stops short of the divider at 200, which drawing in black would
// otherwise damage.
ScreenBox RowFrame(int i) {
  const int y = RowY(NumberedLayout, i);
  return {0, y - 4, 198, y + 19};
}

// The top at y = 24 takes in the column number written at 26. Column 3 is framed from x = 154 to
// 196, again left of the divider.
ScreenBox ColumnFrame(int j) {
  const int x = ColumnX(NumberedLayout, j);
  return {x - 6, 24, x + 36, 290};
}

// The caller must have placed the pen where the number belongs. The number stays, and only the
// frame disappears after the pause.
void FlashNumber(int number, const ScreenBox& frame, Colour colour) {
  WriteText(In(colour, number));
  DrawCellFrame(frame, colour);
  Pause(75);
  DrawCellFrame(frame, Black);
}

void NumberRowsAndColumns() {
  StartText(220, 210);
  WriteLine("Here, the ", In(RowColour, "row "), "number");
  WriteText("goes from 1 to 9");
  for (int i = 1; i <= RowCount; ++i) {
    PlacePen(4, RowY(NumberedLayout, i));
    FlashNumber(i, RowFrame(i), RowColour);
  }
  PlacePen(220, 253);
  WriteLine("and the ", In(ColumnColour, "column "), "number");
  WriteText("goes from 1 to 3.");
  Pause(100);
  for (int j = 1; j <= ColumnCount; ++j) {
    PlacePen(ColumnX(NumberedLayout, j), 26);
    FlashNumber(j, ColumnFrame(j), ColumnColour);
  }
  WaitForEnter();
}

// Holds the cell and its two frames until Enter is pressed, then undoes all three, so that the
// next example starts from an unmarked matrix.
void PointOutCell(int i, int j) {
  DrawDoubleSubscriptCell(NumberedLayout, i, j, BothMarked);
  DrawCellFrame(RowFrame(i), RowColour);
  DrawCellFrame(ColumnFrame(j), ColumnColour);
  WaitForEnter();
  DrawDoubleSubscriptCell(NumberedLayout, i, j, Plain);
  DrawCellFrame(RowFrame(i), Black);
  DrawCellFrame(ColumnFrame(j), Black);
}

void LookUpThreeCells() {
  StartCommentary(220, 35);
  WriteLine("For example, to find");
  WriteLine(X("71"), " look in row ", In(RowColour, "7"), " and");
  WriteText("column ", In(ColumnColour, "1"), ".");
  PointOutCell(7, 1);

  // Placing the pen without clearing keeps the earlier example above this one.
  PlacePen(220, 131);
  WriteLine("Likewise, ", X("23"), " is in");
  WriteText("row ", In(RowColour, "2 "), "and column ", In(ColumnColour, "3"), ".");
  PointOutCell(2, 3);

  PlacePen(220, 218);
  WriteLine("Similarly, ", X("52"), " is in");
  WriteText("row ", In(RowColour, "5 "), "and column ", In(ColumnColour, "2"), ".");
  PointOutCell(5, 2);
}

}  // namespace

void PresentMatrixNotation() {
  AnnounceSummary();
  StateRowThenColumn();
  NumberRowsAndColumns();
  LookUpThreeCells();
}
