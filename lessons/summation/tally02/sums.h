// Sums over a matrix in sigma notation.
#pragma once

#include "lessons/summation/tally02/matrix.h"
#include "toolkit/prose.h"

// The sum down some rows of column j.
Piece ColumnSum(int j, IndexRange rows = AllRows);

// The sum along some columns of row i.
Piece RowSum(int i, IndexRange columns);

// The sum of column j in white, with its fixed subscript in ColumnColour.
Piece MarkedColumnSum(int j);

// The sum of row i in white, with its fixed subscript in RowColour.
Piece MarkedRowSum(int i);

// The double sum that adds up column totals: j is its outer index.
Piece SumByColumns(const Block& block = WholeMatrix);

// The double sum that adds up row totals: i is its outer index.
Piece SumByRows(const Block& block = WholeMatrix);

// The scores of column j written out, with `dots` for those between the second and the last.
Piece ColumnTerms(int j, const char* dots);
