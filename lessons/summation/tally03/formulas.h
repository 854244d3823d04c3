// The notation of the lesson, and the formulas that more than one screen shows.
// Each writer is also a piece of prose.
#pragma once

#include "lessons/summation/shared/terms.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/summation_sign.h"

// The summation sign for i from 1 to `upper`.
Piece SumOverI(const Text255& upper);

// The summation sign for j from 1 to `upper`.
Piece SumOverJ(const Text255& upper);

// A variable with a subscript, squared.
Piece SquareOf(const Text255& variable, const Text255& subscript);

// The pieces in parentheses, squared.
Piece Squared(auto... pieces) {
  return Joined({"(", pieces..., ")", Sup("2")});
}

// The sum of the X's over i times the sum of the Y's over `index`, with their upper limits.
Piece ProductOfSums(const Text255& xUpper, const Text255& index, const Text255& yUpper);

// Rules 2, 4 and 5.
void WriteConstantFactorRule();
void WriteSumOfProductsRule();
void WriteSumOfSquaresRule();

// The five ways of summing a matrix of 6 rows and 2 columns.
void WriteMatrixTotal();
void WriteSumOfSquares();
void WriteSquareOfTotal();
void WriteSumOfSquaredRowTotals();
void WriteSumOfSquaredColumnTotals();
