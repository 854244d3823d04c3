// The questions of the quiz. Those on sums write their formula at the pen and take the answer
// behind it; a student who misses one is shown its cells, in QuizLayout, with frames around them.
#pragma once

#include "lessons/summation/tally02/exercises.h"

// One entry, for a matrix in NumberedLayout.
void AskEntryValue(const Matrix& matrix, Cell cell);

// The sum of column j.
void AskColumnTotal(const Matrix& matrix, int j);

// The sum of all entries, after the three column totals.
void AskOverallTotalColumnsFirst(const Matrix& matrix);

// The same sum with its signs the other way round.
void AskOverallTotalRowsFirst(const Matrix& matrix);

// The sum of some rows of column 1.
void AskPartialColumnSum(const Matrix& matrix, IndexRange rows);

// The sum of the same rows over all columns.
void AskPartialDoubleSum(const Matrix& matrix, IndexRange rows);

// The sum of a block that is part of one row.
void AskRowSegmentSum(const Matrix& matrix, const Block& segment);

// The sum of a block, after that of its first row.
void AskBlockSum(const Matrix& matrix, const Block& block);

// The sum of a block as the total of its columns.
void AskBlockSumByColumns(const Matrix& matrix, const Block& block);

// The sum of a block as the total of its rows.
void AskBlockSumByRows(const Matrix& matrix, const Block& block);
