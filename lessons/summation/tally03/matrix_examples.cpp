/*
 * Works through five double sums over one fixed matrix of 6 rows and 2 columns.
 * CompareThreeDoubleSums and WorkSquaredRowTotals each draw the matrix themselves;
 * WorkSquaredColumnTotals does not, and continues on the screen that WorkSquaredRowTotals leaves
 * behind. The steps clear an area to the right of the matrix, write into it and wait for Enter, so
 * the height from which each one clears decides which formulas remain in view. Many results are
 * typed into the texts, and others are computed from Example.
 */
#include "lessons/summation/tally03/matrix_examples.h"

#include "lessons/summation/tally03/formulas.h"
#include "lessons/summation/tally03/matrix_display.h"

namespace {

// Its row totals are 3, 1, 2, 3, 2 and 4, its column totals 7 and 8, and its overall total 15. The
// texts below quote these numbers and the results 27, 225, 43 and 113, so a change here means
// changing them too.
constexpr PairMatrix Example = {{{1, 2}, {0, 1}, {2, 0}, {2, 1}, {0, 2}, {2, 2}}};

// The table of row totals.
constexpr int TableTop = 120;
constexpr int TableHeadingY = 122;
constexpr int TableRuleY = 150;
constexpr int TableBottom = 272;
constexpr int TableLeft = 101;
constexpr int TableRight = 300;
// Lies between the rule at 190 and the right edge at 300, in the column that SquareTheRowTotals
// adds.
constexpr int SquaresX = 220;

// Rows count from 0: the first stands at 154 and the last at 254, above the bottom of the table at
// 272.
int TableRowY(int row) {
  return 154 + 20 * row;
}

// The formula is passed as its writer and becomes a piece of the line, so formula and value share
// one colour.
void ShowResult(int x, int y, void (*writeFormula)(), int value) {
  PlacePen(x, y);
  WriteText(In(LightCyan, writeFormula, " = ", value));
}

// Clears what is under the results on the top line.
void StartNextExpression() {
  ClearFrom(154, 52);
  PlacePen(160, 60);
}

void ExplainTotal() {
  StartNextExpression();
  WriteLine("Suppose we had a data matrix");
  WriteLine("X with 6 rows and 2 columns");
  WriteLine("as shown on the left and we");
  WriteLine("were asked to evaluate");
  NewLine(1);
  WriteText("      ", WriteMatrixTotal, ".");
  PlacePenBelow(160, 43);
  WriteLine("We'd simply add up all 12");
  WriteText("values of ", X("ij"), ".");
  WaitForEnter();

  PlacePenBelow(160, 35);
  WriteText("The answer is 15.");
  // Puts the result at y 17, above the area that StartNextExpression clears, so that it remains
  // for comparison with the next two.
  ShowResult(160, 17, WriteMatrixTotal, 15);
  WaitForEnter();
}

void ExplainSumOfSquares() {
  StartNextExpression();
  WriteLine("Now suppose we were asked");
  WriteLine("to evaluate");
  NewLine(1);
  WriteText("      ", WriteSumOfSquares, ".");
  PlacePenBelow(160, 43);
  WriteLine("In this case we would first");
  WriteLine("square each X", Sub("ij"), " and then add");
  WriteText("up all 12 squared terms.");
  WaitForEnter();

  PlacePenBelow(160, 35);
  WriteLine("You can verify that the");
  WriteText("answer is 27.");
  ShowResult(360, 17, WriteSumOfSquares, 27);
  WaitForEnter();
}

void ExplainSquareOfTotal() {
  StartNextExpression();
  WriteLine("On the other hand, suppose");
  WriteLine("we wanted to evaluate");
  NewLine(1);
  WriteText("     ", WriteSquareOfTotal, ".");
  PlacePenBelow(160, 43);
  WriteLine("Here parentheses are used to");
  WriteLine("indicate that we first compute");
  WriteLine("the sum of all 12 X", Sub("ij"), " values");
  WriteText("and ", Underlined("then square this sum"), ".");
  NewLine(2);
  WriteText("So the answer is 15", Sup("2"), " = 225.");
  WaitForEnter();
}

// Repeats the three calculations below their results, with all the terms written out, so that the
// student sees where the squaring takes place.
void ExamineTheThreeInDetail() {
  constexpr int TextY = 139;
  StartNextExpression();
  // At y 69 this lies within the area that StartNextExpression clears, so it has to be written
  // after that call. The text starts at 139 to leave room for it.
  ShowResult(350, 69, WriteSquareOfTotal, 225);
  PlacePen(160, TextY);
  WriteLine("It is important that you");
  WriteLine("recognise how the three");
  WriteLine("expressions above differ");
  WriteLine("(especially the two at right),");
  WriteLine("so let's now examine each of");
  WriteText("them in detail.");
  WaitForEnter();

  ClearFrom(154, TextY);
  PlacePen(120, TextY + 18);
  // The terms are listed column by column: the first six make 7 and the other six make 8.
  // MarginHere sets the margin behind the formula, which puts the equals sign of the next line
  // under this one.
  WriteLine(WriteMatrixTotal, MarginHere, " = 1+0+2+2+0+2+2+1+0+1+2+2");
  WriteText(" = 15.");
  WaitForEnter();

  PlacePenBelow(120, 53);
  WriteLine(WriteSumOfSquares, MarginHere, " = 1+0+4+4+0+4+4+1+0+1+4+4");
  WriteText(" = 27.");
  WaitForEnter();

  PlacePenBelow(120, 35);
  WriteText(WriteSquareOfTotal, " = 15", Sup("2"), " = 225.");
  WaitForEnterAndClear();
}

// Clears all that is right of the matrix from y down.
void ClearBesideMatrix(int y) {
  ClearFrom(99, y);
}

// The labels (a) and (b) matter beyond this screen, as IntroduceSquaredRowTotals refers to both
// expressions by them.
void RecallTwoExpressions() {
  PlacePen(145, 87);
  WriteLine("We'll use the same data");
  WriteText("matrix as before.");
  Pause(100);
  NewLine(2);
  WriteLine("We have already seen how to");
  WriteLine("evaluate the two expressions");
  WriteText("(a) and (b) above.");
  PlacePen(40, 17);
  WriteText(In(White, "(a) "), In(LightCyan, WriteSumOfSquares, " = 27"));
  PlacePen(315, 17);
  WriteText(In(White, "(b) "), In(LightCyan, WriteSquareOfTotal, " = 225"));
  WaitForEnter();
}

void IntroduceSquaredRowTotals() {
  constexpr int TextY = 130;
  // Starting at 69 spares the expressions (a) and (b) on the top line, which the text is about to
  // mention.
  ClearBesideMatrix(69);
  PlacePen(105, 78);
  WriteText("Now let's evaluate  ", WriteSumOfSquaredRowTotals, ".");
  Pause(200);
  PlacePen(105, TextY);
  WriteLine("This expression is different");
  WriteLine("from the other two :");
  NewLine(1);
  WriteLine("- we are not required to square");
  WriteText("  each ", X("ij"), " term, as in (a).");
  PlacePenBelow(105, 35);
  WriteLine("- nor are we required to square");
  WriteText("  the sum of all X", Sub("ij"), "'s as in (b).");
  WaitForEnter();

  ClearBesideMatrix(TextY);
  PlacePen(105, TextY);
  WriteLine("Instead, we must calculate the");
  WriteLine("sum of each row, square each of");
  WriteLine("these sums, and then sum the six");
  WriteLine("resulting squared terms.");
  NewLine(1);
  WriteText("Let's go through it step by step.");
  WaitForEnter();
}

void ConsiderTheInnerSum() {
  // Expression (a) starts at x 40, left of what ClearBesideMatrix reaches, so the strip above the
  // matrix needs clearing separately.
  ClearArea(0, 0, LessonArea.x2, 60);
  ClearBesideMatrix(0);
  PlacePen(105, 67);
  WriteText("We want to evaluate  ", WriteSumOfSquaredRowTotals, ".");
  PlacePen(105, 130);
  WriteText("First, consider  ", SumOverJ("2"), X("ij"), ".");
  PlacePenBelow(105, 43);
  WriteLine("We can't evaluate this quantity");
  WriteLine("without first assigning values to");
  WriteLine("the subscript \"i\". Let's now do");
  WriteLine("this and present the results in");
  WriteText("a table.");
  WaitForEnter();
}

void DrawTableOfRowTotals() {
  // Starts at 113 so that the expression to be evaluated, written at 67, stays above the table.
  ClearBesideMatrix(113);
  SetPenColor(Yellow);
  DrawLine(TableLeft, TableTop, TableLeft, TableBottom);
  DrawLine(125, TableTop, 125, TableBottom);
  // Ends at 185 for now, since the table has two columns. SquareTheRowTotals draws it again as far
  // as TableRight when the third is added.
  DrawLine(TableLeft, TableRuleY, 185, TableRuleY);
  PlacePen(105, TableHeadingY);
  WriteText("i");
  PlacePen(130, TableHeadingY);
  WriteText(SumOverJ("2"), X("ij"));
  UseNormalColour();
}

// Clears the last remark beside the table; the next starts at x.
void StartTableRemark(int x = 265) {
  // Clears from 265 whatever x is, because the remark before may have started there even when the
  // next one is to start further right.
  ClearFrom(265, 140);
  PlacePen(x, 140);
}

// Enters a row's total in the table, and lights the row in the matrix while `wait` lasts.
void EnterRowTotal(int row, void (*wait)()) {
  PlacePen(105, TableRowY(row));
  WriteText(In(White, row + 1));
  PlacePen(150, TableRowY(row));
  // Computed from Example rather than typed in, so the table follows the data. Rows count from 0
  // here but from 1 on the screen, hence the row + 1 above.
  WriteText(In(White, SumsOf(Example).rowTotals[row]));
  PaintRow(Example, row, LightRed);
  wait();
  PaintRow(Example, row, White);
}

Piece SumOfRow(int row) {
  return Joined({SumOverJ("2"), X(IntToText(row + 1) + "j")});
}

void IntroduceRow(int row) {
  StartTableRemark();
  WriteLine("When i=", row + 1, ", we sum the");
  WriteLine("terms in row number ", row + 1, ".");
  WriteLine("That is, ");
  NewLine(1);
}

// Works the first two rows in full, runs through the next three with a short pause each, and
// explains the last one again.
void SumTheRows() {
  for (const int row : {0, 1}) {
    IntroduceRow(row);
    // For the first row this reads "= 1 + 2", and the line below, aligned by MarginHere, "= 3."
    WriteLine("   ", SumOfRow(row), " ", MarginHere, "= ", Example[row][0], " + ", Example[row][1]);
    WriteText("= ", SumsOf(Example).rowTotals[row], ".");
    EnterRowTotal(row, WaitForEnter);
  }

  StartTableRemark();
  NewLine(2);
  WriteText("... and so on ...");
  // EnterRowTotal takes a plain function pointer, and a lambda without captures converts to one.
  // The timed wait lets these rows go by without a key being pressed.
  for (const int row : {2, 3, 4}) EnterRowTotal(row, [] { Pause(200); });

  IntroduceRow(5);
  WriteText("   (", SumOfRow(5), ") = 2 + 2 = 4.");
  EnterRowTotal(5, WaitForEnter);
}

void SquareTheRowTotals() {
  StartTableRemark();
  WriteLine("Now we need to square");
  WriteLine("each of the terms in");
  WriteLine("the right hand column");
  WriteText("of this table.");
  WaitForEnter();

  // The remark moves right to 345 because the new column takes the table to 300, across the place
  // where remarks have started so far.
  StartTableRemark(345);
  WriteLine("So let's square");
  WriteLine("each term and");
  WriteLine("put the results");
  WriteLine("into another");
  WriteText("column.");
  Pause(200);
  SetPenColor(Yellow);
  DrawLine(TableLeft, TableRuleY, TableRight, TableRuleY);
  DrawLine(190, TableTop, 190, TableBottom);
  DrawLine(TableRight, TableTop, TableRight, TableBottom);
  PlacePen(195, TableHeadingY);
  WriteText(Squared(SumOverJ("2"), X("ij")));
  for (int row = 0; row < MatrixRows; ++row) {
    // The six totals give the squares 9, 1, 4, 9, 4 and 16, which add up to the 43 that
    // SumTheSquares writes below them.
    const int total = SumsOf(Example).rowTotals[row];
    Pause(100);
    PlacePen(SquaresX, TableRowY(row));
    WriteText(In(White, Int(total * total, 2)));
  }
  WaitForEnter();
}

void SumTheSquares() {
  // Starts right of the table's edge at 300, so the last remark goes and the table stays.
  ClearFrom(345, 140);
  SetPenColor(Yellow);
  DrawLine(TableLeft, TableBottom, TableRight, TableBottom);
  PlacePen(SquaresX, TableBottom + 4);
  WriteText(In(White, "43"));
  StartText(345, 140);
  WriteLine("Summing the last");
  WriteLine("column, we find");
  NewLine(1);
  WriteText(" ", WriteSumOfSquaredRowTotals, " = 43.");
  WaitForEnter();
}

// Where the text under the expression for the columns starts.
constexpr int ColumnTextY = 148;

void IntroduceSquaredColumnTotals() {
  // Clears everything beside the matrix but leaves the matrix itself, which is not drawn again for
  // this part.
  ClearBesideMatrix(0);
  PlacePen(105, 17);
  WriteLine("Here is another example that");
  WriteLine("is similar to the previous one:");
  NewLine(1);
  WriteText("       ", WriteSumOfSquaredColumnTotals, " .");
  PlacePen(105, ColumnTextY);
  WriteLine("Notice that here we have switched");
  WriteLine("around the indices of summation.");
  NewLine(1);
  WriteLine("In the last example, we summed");
  WriteLine("over \"j\" within the parentheses.");
  NewLine(1);
  WriteLine("Here we sum over \"i\" within the");
  WriteText("parentheses.");
  WaitForEnter();

  // From here on the steps clear from ColumnTextY, so the expression under discussion stays
  // visible above the text.
  ClearBesideMatrix(ColumnTextY);
  PlacePen(105, ColumnTextY);
  WriteLine("This means that we must first");
  WriteLine("calculate the sum of each column,");
  WriteLine("then square each of these sums,");
  WriteLine("and finally total the resulting");
  WriteLine("squared sums.");
  NewLine(1);
  WriteText("Let's do it in steps.");
  WaitForEnter();
}

// Columns count from 0 here and from 1 in the formula, so column 0 becomes the sum of Xi1.
Piece SumOfColumn(int column) {
  return Joined({SumOverI("6"), X("i" + IntToText(column + 1))});
}

// Paints the column white again afterwards, the colour in which DrawPairMatrix drew it, so that
// one column is lit at a time.
void WaitWithColumnLit(int column) {
  PaintColumn(Example, column, LightRed);
  WaitForEnter();
  PaintColumn(Example, column, White);
}

void SumTheColumns() {
  ClearBesideMatrix(ColumnTextY);
  PlacePen(105, ColumnTextY);
  WriteLine("For column 1, i.e. j=1, we get");
  NewLine(1);
  WriteLine(SumOfColumn(0), MarginHere, " = 1 + 0 + 2 + 2 + 0 + 2");
  WriteText(" = 7");
  WaitWithColumnLit(0);

  PlacePen(105, 227);
  WriteLine("and for column 2 we get");
  NewLine(1);
  WriteLine(SumOfColumn(1), MarginHere, " = 2 + 1 + 0 + 1 + 2 + 2");
  WriteText(" = 8.");
  WaitWithColumnLit(1);
}

void SquareAndSumTheColumnTotals() {
  ClearBesideMatrix(ColumnTextY);
  PlacePen(105, 140);
  WriteLine("For each value of j we have");
  WriteLine("evaluated the expression within");
  WriteText("the parentheses, so now we have");
  NewLine(2);
  PlacePenBelow(105, 3);
  // Sets the margin directly behind the expression. The next two steps return to it through
  // LeftMargin, so the three equals signs stand under one another.
  WriteText(WriteSumOfSquaredColumnTotals, MarginHere);
  WriteLine(" = ", Squared(SumOfColumn(0)), " + ", Squared(SumOfColumn(1)));
  PlacePenBelow(LeftMargin, 20);
  WriteLine(" = ", Squared("7"), " + ", Squared("8"), " = 49 + 64");
  PlacePenBelow(LeftMargin, 10);
  WriteText(" = ", In(Yellow, "113"), ".");
  WaitForEnterAndClear();
}

}  // namespace

// Ends with a cleared window, so the next part has to draw the matrix again.
void CompareThreeDoubleSums() {
  DrawPairMatrix(Example);
  ExplainTotal();
  ExplainSumOfSquares();
  ExplainSquareOfTotal();
  ExamineTheThreeInDetail();
}

// Ends without clearing: the matrix it leaves on the screen is the one that
// WorkSquaredColumnTotals goes on to use.
void WorkSquaredRowTotals() {
  DrawPairMatrix(Example, CharHeight() + 3);
  RecallTwoExpressions();
  IntroduceSquaredRowTotals();
  ConsiderTheInnerSum();
  DrawTableOfRowTotals();
  SumTheRows();
  SquareTheRowTotals();
  SumTheSquares();
}

// To be called after WorkSquaredRowTotals, since it lights columns of a matrix that must already
// be there and its text compares the sum with "the last example".
void WorkSquaredColumnTotals() {
  IntroduceSquaredColumnTotals();
  SumTheColumns();
  SquareAndSumTheColumnTotals();
}
