// Matrices of scores, with a row for each student of a group and a column for each treatment
// group. Rows and columns count from 1.
#pragma once

#include <array>
#include <vector>

#include "lessons/summation/shared/arithmetic.h"

inline constexpr int RowCount = 9;
inline constexpr int ColumnCount = 3;

inline constexpr IndexRange AllRows = {1, RowCount};
inline constexpr IndexRange AllColumns = {1, ColumnCount};

struct Matrix {
  std::array<std::array<int, ColumnCount>, RowCount> entries;

  int& At(int i, int j) { return entries[i - 1][j - 1]; }
  int At(int i, int j) const { return entries[i - 1][j - 1]; }
};

// The cells that a sum runs over.
struct Block {
  IndexRange rows, columns;
};

inline constexpr Block WholeMatrix = {AllRows, AllColumns};

// All of column j.
Block Column(int j);

// The block cut into its columns.
std::vector<Block> ColumnsOf(const Block& block);

// The block cut into its rows.
std::vector<Block> RowsOf(const Block& block);

// The sum of the entries in the block.
int SumOver(const Matrix& matrix, const Block& block);
