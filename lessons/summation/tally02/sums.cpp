/*
 * Builds the sigma notation for sums down columns, along rows and over blocks, as pieces that the
 * caller writes at the pen. OverRows and OverColumns supply the signs, so i runs over rows and j
 * over columns throughout. In a double sum the sign that is joined first is the outer one.
 */
#include "lessons/summation/tally02/sums.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "toolkit/summation_sign.h"

namespace {

Piece OverRows(IndexRange rows) {
  return Sum("i=" + IntToText(rows.from), IntToText(rows.to));
}

Piece OverColumns(IndexRange columns) {
  return Sum("j=" + IntToText(columns.from), IntToText(columns.to));
}

}  // namespace

Piece ColumnSum(int j, IndexRange rows) {
  return Joined({OverRows(rows), X("i" + IntToText(j))});
}

Piece RowSum(int i, IndexRange columns) {
  return Joined({OverColumns(columns), X(IntToText(i) + "j")});
}

Piece MarkedColumnSum(int j) {
  return In(White, OverRows(AllRows), DoubleSubscripted("i", IntToText(j), ColumnMarked));
}

Piece MarkedRowSum(int i) {
  return In(White, OverColumns(AllColumns),
            DoubleSubscripted(IntToText(i), "j", {White, RowColour, White}));
}

Piece SumByColumns(const Block& block) {
  return Joined({OverColumns(block.columns), OverRows(block.rows), X("ij")});
}

Piece SumByRows(const Block& block) {
  return Joined({OverRows(block.rows), OverColumns(block.columns), X("ij")});
}

// Column 2 with the dots " + ... + " gives X12 + X22 + ... + X92. The closing 9 is typed in and
// relies on the matrix having nine rows.
Piece ColumnTerms(int j, const char* dots) {
  const Text255 column = IntToText(j);
  return Joined({X("1" + column), " + ", X("2" + column), dots, X("9" + column)});
}
