/*
 * Makes random data for the quizzes and computes the sums that belong to it. Both generators draw
 * again until two results that are easily confused differ.
 */
#include "lessons/summation/tally03/exercises.h"

#include "platform/random.h"

XYExercise RandomXYExercise() {
  XYExercise data;
  do {
    // The sums are built up while the values are drawn, so a new attempt has to start from zero
    // again.
    data = {};
    for (std::size_t i = 0; i < data.x.size(); ++i) {
      const int x = data.x[i] = Random(3);
      const int y = data.y[i] = Random(3);
      data.sumX += x;
      data.sumY += y;
      data.sumXY += x * y;
      data.sumY2 += y * y;
    }
  } while (data.sumX == data.sumY);
  // Random(4) gives 0 to 3, hence a constant from 2 to 5.
  data.c = Random(4) + 2;
  return data;
}

MatrixSums SumsOf(const PairMatrix& matrix) {
  MatrixSums sums = {};
  for (int row = 0; row < MatrixRows; ++row) {
    for (int column = 0; column < MatrixColumns; ++column) {
      const int value = matrix[row][column];
      sums.rowTotals[row] += value;
      sums.columnTotals[column] += value;
      sums.total += value;
      sums.sumOfSquares += value * value;
    }
  }
  sums.squareOfTotal = sums.total * sums.total;
  // Squares after adding: row totals of 3 and 1 contribute 9 + 1 = 10. It needs the finished
  // totals and so follows the loop over the entries.
  for (const int total : sums.rowTotals) sums.rowValue += total * total;
  for (const int total : sums.columnTotals) sums.columnValue += total * total;
  return sums;
}

PairMatrix RandomPairMatrix() {
  PairMatrix matrix;
  MatrixSums sums;
  do {
    for (auto& row : matrix) {
      for (int& value : row) value = Random(3);
    }
    sums = SumsOf(matrix);
  } while (sums.rowValue == sums.columnValue);
  return matrix;
}
