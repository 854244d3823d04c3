// The data of the two quizzes, and the sums that are asked about.
#pragma once

#include <array>

struct XYExercise {
  std::array<int, 9> x, y;
  int sumX, sumY, sumXY, sumY2;
  int c;  // the constant that the X's are multiplied by
};

// Values of 0 to 2 and a constant of 2 to 5. The two sums differ, so that one cannot pass for the
// other.
XYExercise RandomXYExercise();

inline constexpr int MatrixRows = 6;
inline constexpr int MatrixColumns = 2;
using PairMatrix = std::array<std::array<int, MatrixColumns>, MatrixRows>;

struct MatrixSums {
  std::array<int, MatrixRows> rowTotals;
  std::array<int, MatrixColumns> columnTotals;
  int total, sumOfSquares, squareOfTotal;
  int rowValue;     // the sum of the squared row totals
  int columnValue;  // the sum of the squared column totals
};

// Sums a matrix in every way that the lesson teaches.
MatrixSums SumsOf(const PairMatrix& matrix);

// Values of 0 to 2. Row value and column value differ, so that reversed indices are noticed.
PairMatrix RandomPairMatrix();
