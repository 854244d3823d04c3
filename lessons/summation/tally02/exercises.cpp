/*
 * Draws random matrices, cells and blocks, keeping chosen values unlike those of the question
 * before. RandomIntInRange leaves out its upper bound, hence the + 1 where a limit is to be
 * included. A previous value of {} rules nothing out, because rows and columns count from 1.
 */
#include "lessons/summation/tally02/exercises.h"

#include <algorithm>

#include "toolkit/random_ranges.h"

namespace {

// The range must hold some value besides the avoided one, or the loop never ends.
int RandomOtherThan(int avoided, int low, int high) {
  int value;
  do {
    value = RandomIntInRange(low, high);
  } while (value == avoided);
  return value;
}

void FillColumn(Matrix& matrix, int j) {
  for (int i = 1; i <= RowCount; ++i) matrix.At(i, j) = RandomIntInRange(0, 3);
}

}  // namespace

Matrix RandomSmallMatrix() {
  Matrix matrix = {};
  for (int j = 1; j <= ColumnCount; ++j) FillColumn(matrix, j);
  return matrix;
}

Matrix RandomMatrixWithDistinctTotals() {
  Matrix matrix = {};
  std::vector<int> taken = {0};
  for (int j = 1; j <= ColumnCount; ++j) {
    do {
      FillColumn(matrix, j);
    } while (std::ranges::count(taken, SumOver(matrix, Column(j))) > 0);
    taken.push_back(SumOver(matrix, Column(j)));
  }
  return matrix;
}

Matrix RandomLookUpMatrix() {
  Matrix matrix = {};
  for (int j = 1; j <= ColumnCount; ++j) {
    for (int i = 1; i <= RowCount; ++i) {
      // Columns are filled from left to right, so the mirror entry already exists when i < j: (1,
      // 2) avoids the value at (2, 1).
      matrix.At(i, j) = i < j ? RandomOtherThan(matrix.At(j, i), 0, 10) : RandomIntInRange(0, 10);
    }
  }
  return matrix;
}

Cell RandomCell(Cell previous) {
  return {RandomOtherThan(previous.row, 1, RowCount + 1),
          RandomOtherThan(previous.column, 1, ColumnCount + 1)};
}

IndexRange RandomRows(const RowRule& rule, IndexRange previous) {
  const int from = RandomOtherThan(previous.from, rule.firstRows.from, rule.firstRows.to + 1);
  // With LongRuns and from = 4 this is 6, so the run ends at row 6, 7 or 8.
  const int earliestEnd = from + rule.leastRows - 1;
  return {from, RandomOtherThan(previous.to, earliestEnd, earliestEnd + 3)};
}

Block RandomBlock(const RowRule& rule, const Block& previous) {
  const int from = RandomOtherThan(previous.columns.from, 1, ColumnCount);
  const IndexRange columns = {from, RandomIntInRange(from + 1, ColumnCount + 1)};
  return {RandomRows(rule, previous.rows), columns};
}
