/*
 * Cuts blocks into single columns or rows, which are blocks too and can go to SumOver, where both
 * limits count, so rows 2 to 4 of column 3 give three terms and an empty range gives 0.
 */
#include "lessons/summation/tally02/matrix.h"

Block Column(int j) {
  return {AllRows, {j, j}};
}

std::vector<Block> ColumnsOf(const Block& block) {
  std::vector<Block> columns;
  for (int j = block.columns.from; j <= block.columns.to; ++j) {
    columns.push_back({block.rows, {j, j}});
  }
  return columns;
}

std::vector<Block> RowsOf(const Block& block) {
  std::vector<Block> rows;
  for (int i = block.rows.from; i <= block.rows.to; ++i) rows.push_back({{i, i}, block.columns});
  return rows;
}

int SumOver(const Matrix& matrix, const Block& block) {
  int sum = 0;
  for (int i = block.rows.from; i <= block.rows.to; ++i) {
    for (int j = block.columns.from; j <= block.columns.to; ++j) sum += matrix.At(i, j);
  }
  return sum;
}
