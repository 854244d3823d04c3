// Double summations with and without parentheses, worked on one fixed matrix.
#pragma once

// The total, the sum of squares and the square of the total.
void CompareThreeDoubleSums();

// The sum of the squared row totals, built up in a table. The matrix stays on the screen.
void WorkSquaredRowTotals();

// The sum of the squared column totals, beside the matrix that is still there.
void WorkSquaredColumnTotals();
