/*
 * Leads from three column sums to a double sum, works it out column by column, and then forms the
 * row sums to show that both orders give the same total. The functions share the screen, so their
 * order matters. PutSymbolsBack redraws the matrix in TreatmentLayout, and the functions up to
 * EvaluateDoubleSum work beside it. AnnounceReview has a page to itself. ReviewColumnSums then
 * draws the matrix in ReviewLayout, on which the remaining functions build.
 */
#include "lessons/summation/tally02/double_summation.h"

#include "lessons/summation/tally02/matrix_display.h"
#include "lessons/summation/tally02/sums.h"
#include "toolkit/lesson_toolkit.h"

namespace {

constexpr const char* CentredDot = "\xFA";

void PutSymbolsBack() {
  StartCommentary(200, 87);
  WriteLine("Let's put the X's back");
  WriteText("into the data matrix.");
  Pause(200);
  // Symbols are drawn without clearing their cells, so the numbers have to go first. The area
  // begins at the layout's top and spares whatever stands above row 1.
  ClearArea(0, TreatmentLayout.top, 160, LessonArea.y2);
  DrawSymbolMatrix(TreatmentLayout);
  WaitForEnter();
}

void RecallColumnSums() {
  StartCommentary(200, 17);
  WriteLine("We've seen how to use");
  WriteLine("sigma notation to write");
  WriteLine("the group (column) sums.");
  WriteText("That is,");
  NewLine(2);
  WriteText("  ", In(White, ColumnSum(1), ", ", ColumnSum(2)), " and ", In(White, ColumnSum(3)),
            ".");
  PlacePenBelow(200, 70);
  WriteLine("To get the total score");
  WriteLine("for the whole class we");
  WriteText("add up these 3 totals.");
  WaitForEnter();
}

void ExtendTheNotation() {
  StartCommentary(200, 35);
  WriteLine("So the class total is");
  NewLine(1);
  WriteText("  ", In(White, ColumnSum(1)), " + ", In(White, ColumnSum(2)), " + ",
            In(White, ColumnSum(3)), ".");
  PlacePenBelow(200, 70);
  WriteLine("Let's now extend our");
  WriteLine("sigma notation and");
  WriteLine("write this sum as");
  NewLine(2);
  WriteText("     ", In(White, SumByColumns()), ".");
  WaitForEnter();
}

void NameDoubleSummation() {
  StartCommentary(200, 35);
  WriteLine(In(White, SumByColumns()), " is an example of");
  NewLine(1);
  WriteLine(Underlined("double summation"), ".");
  NewLine(1);
  WriteLine("It tells us to sum over");
  WriteLine("all indicated values of");
  WriteLine("index i, and also over");
  WriteLine("all indicated values of");
  WriteLine("index j.");
  NewLine(1);
  WriteLine("Let's examine how we go");
  WriteLine("about computing this ");
  WriteText("double summation.");
  WaitForEnter();
}

// The expansion has one line for each column, 26 apart, at y = 245, 271 and 297.
constexpr int ExpansionY = 245;

// Adds column j's line to the expansion, and the plus sign that the next line will begin with.
void ExpandColumn(int j, int equalsX) {
  Pause(100);
  // The terms start 32 to the right of the equals sign, which leaves equalsX free for the plus
  // signs.
  PlacePen(equalsX + 32, ExpansionY + 26 * (j - 1));
  WriteText(In(LightCyan, ColumnTerms(j, " +...+ ")));
  if (j < ColumnCount) {
    // The pen is still on column j's line, so 26 below it is the line of column j + 1. After
    // column 3 no sign may follow.
    PlacePenBelow(equalsX, 26);
    WriteText(In(LightCyan, "+"));
  }
  // Earlier columns are not turned white again, so the highlighted part of the matrix grows along
  // with the expansion.
  DrawMatrixColumn(TreatmentLayout, j, Highlighted);
}

// Clears down to y = 218 only, so the expansion, which starts at y = 245, stays while the
// explanation above it changes.
void StartAboveExpansion(int y) {
  ClearArea(180, 0, LessonArea.x2, 218);
  StartText(200, y);
}

void EvaluateDoubleSum() {
  StartCommentary(200, ExpansionY);
  WriteText(In(White, SumByColumns(), " "));
  // Taken before the equals sign is written, so that the later plus signs line up beneath it.
  const int equalsX = GetX();
  WriteText(In(White, "= "));
  PlacePen(200, 5);
  WriteLine("Start with the rightmost");
  WriteLine("index of summation which,");
  WriteLine("in this case, is j.");
  NewLine(1);
  WriteLine("Hold j at its lower value");
  WriteLine("(in this case, 1) and let");
  WriteLine("the other index, i, run");
  WriteLine("from its lower value to");
  WriteText("its upper value (1 to 9).");
  ExpandColumn(1, equalsX);
  WaitForEnter();

  StartAboveExpansion(78);
  WriteLine("Now hold j at its next");
  WriteLine("value, 2, and again let");
  WriteText("index i run from 1 to 9.");
  ExpandColumn(2, equalsX);
  WaitForEnter();

  StartAboveExpansion(70);
  WriteLine("Finally, hold j at its");
  WriteLine("upper value, 3, while");
  WriteLine("letting index i run");
  WriteText("from 1 to 9.");
  ExpandColumn(3, equalsX);
  WaitForEnterAndClear();
}

void AnnounceReview() {
  StartPage(40, 70);
  WriteLine("Now we'll have a quick review of");
  WriteText("how to compute the double summation");
  PlacePenBelow(190, 43);
  WriteText(In(White, SumByColumns()), " .");
  WaitForEnterAndClear();
}

void ReviewColumnSums() {
  StartPage(0, 0);
  // The two lines meet at (210, 245) and border the matrix below and at the right. Its last row
  // starts at 10 + 26 * 8 = 218, and the column sums go beneath the line at y = 271.
  DrawLine(0, 245, 210, 245);
  DrawLineTo(210, 0);
  DrawSymbolMatrix(ReviewLayout);
  PlacePen(240, 8);
  WriteLine("First, let's form the");
  WriteLine("sum of each column.");
  WriteLine("We will highlight the");
  WriteText(In(ColumnColour, "column "), "subscripts.");
  Pause(200);
  for (int j = 1; j <= ColumnCount; ++j) {
    // Drawing the column again in the same place recolours its second subscripts just before the
    // sum that holds them fixed appears below.
    DrawMatrixColumn(ReviewLayout, j, ColumnMarked);
    Pause(100);
    PlacePen(ColumnX(ReviewLayout, j), 271);
    WriteText(MarkedColumnSum(j));
    Pause(100);
  }
  PlacePen(240, 113);
  WriteLine("To get the total score");
  WriteText("we added these 3 sums,");
  PlacePen(290, 183);
  WriteText(In(White, MarkedColumnSum(1), " + ", MarkedColumnSum(2), " + ", MarkedColumnSum(3)));
  PlacePen(240, 227);
  WriteText("and represented it by");
  PlacePen(370, 280);
  WriteText(In(White, SumByColumns(), "."));
  WaitForEnter();
}

void ShowRowSums() {
  // Keeps the matrix and its border at x = 210. The text starts at 330, which leaves the space
  // from 230 on for the row sums.
  ClearFrom(220, 0);
  StartText(330, 78);
  WriteLine("Notice that in a");
  WriteLine("similar fashion we");
  WriteLine("can also represent");
  WriteLine("the sum of each ", Underlined("row"));
  WriteLine("of the matrix.");
  NewLine(1);
  WriteLine("This time we will");
  WriteLine("highlight the ", In(RowColour, "row"));
  WriteText("subscripts.");
  for (int i = 1; i <= RowCount; ++i) {
    DrawMatrixRow(ReviewLayout, i, BothMarked);
    PlacePen(230, RowY(ReviewLayout, i));
    // Rows 1, 5 and 9 get their sums written out, and the other six show a dot at the same height.
    if (i == 1 || i == 5 || i == RowCount) {
      WriteText(MarkedRowSum(i));
    } else {
      WriteText(" ", CentredDot);
    }
    Pause(100);
  }
  WaitForEnter();
}

void AddUpRowSums() {
  // Clearing starts at x = 330, so the row sums beside the matrix remain in view while the text
  // adds them up.
  StartCommentary(330, 5);
  WriteLine("Recall that to get");
  WriteLine("the overall total");
  WriteLine("we added up the 3");
  WriteLine("column sums.");
  WriteLine("However, we ", Underlined("could"));
  WriteLine("have added up the");
  WriteText("9 row sums, i.e.,");
  NewLine(2);
  WriteText(MarkedRowSum(1), " + ... + ", MarkedRowSum(RowCount));
  NewLine(3);
  WriteLine("and represented it");
  NewLine(2);
  WriteText("by  ", In(White, SumByRows(), "."));
  WaitForEnter();
}

void ShowOrderDoesNotMatter() {
  StartCommentary(320, 8);
  WriteLine("Thus we see that the");
  WriteLine("order in which we do");
  WriteLine("the summations does");
  WriteLine("not matter.");
  NewLine(1);
  WriteLine("That is,");
  NewLine(2);
  WriteText("     ", In(White, SumByColumns()));
  NewLine(3);
  WriteLine("is equivalent to");
  NewLine(2);
  WriteText("     ", In(White, SumByRows(), "."));
  WaitForEnterAndClear();
}

}  // namespace

void PresentDoubleSummation() {
  PutSymbolsBack();
  RecallColumnSums();
  ExtendTheNotation();
  NameDoubleSummation();
  EvaluateDoubleSum();
  AnnounceReview();
  ReviewColumnSums();
  ShowRowSums();
  AddUpRowSums();
  ShowOrderDoesNotMatter();
}
