// The random data of the exercise and the quiz.
#pragma once

#include "lessons/summation/tally02/matrix.h"

// Entries of 0, 1 or 2, which can be added in one's head.
Matrix RandomSmallMatrix();

// The same, with column totals that differ from each other and from 0, so that adding the wrong
// column never gives the right answer.
Matrix RandomMatrixWithDistinctTotals();

// Entries of 0 to 9, none equal to its mirror image across the diagonal, so that confusing row
// and column never gives the right answer.
Matrix RandomLookUpMatrix();

struct Cell {
  int row, column;
};

// A cell in another row and another column than the one before, which is {} if there was none.
Cell RandomCell(Cell previous);

// A run starts in one of `firstRows` and has `leastRows` rows, or one or two more.
struct RowRule {
  IndexRange firstRows;
  int leastRows;
};

inline constexpr RowRule LongRuns = {{1, 4}, 3};
inline constexpr RowRule LongInnerRuns = {{2, 4}, 3};
inline constexpr RowRule ShortRuns = {{1, 6}, 2};

// Rows by the rule, with both limits unlike those of the question before.
IndexRange RandomRows(const RowRule& rule, IndexRange previous);

// Such rows over two or three columns, the first of which is unlike the one before too.
Block RandomBlock(const RowRule& rule, const Block& previous);
