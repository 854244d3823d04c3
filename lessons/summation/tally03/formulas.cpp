/*
 * Composes the lesson's formulas from summation signs and terms in X and Y. The builders return
 * pieces, while the Write functions put a whole formula at the pen. A writer can be passed on as a
 * piece too, which is how WriteSquareOfTotal wraps WriteMatrixTotal.
 */
#include "lessons/summation/tally03/formulas.h"

namespace {

// The font has no such sign, so "=" is struck through.
void WriteNotEqual() {
  // The negative gap moves the pen back by one character, so the stroke lands on the equals sign.
  WriteText(" =", Gap(-CharWidth()), "/ ");
}

}  // namespace

Piece SumOverI(const Text255& upper) {
  return Sum("i=1", upper);
}

Piece SumOverJ(const Text255& upper) {
  return Sum("j=1", upper);
}

Piece SquareOf(const Text255& variable, const Text255& subscript) {
  return Joined({variable, SubSup(subscript, "2")});
}

Piece ProductOfSums(const Text255& xUpper, const Text255& index, const Text255& yUpper) {
  return Joined({SumOverI(xUpper), X("i"), Gap(2), Sum(index + "=1", yUpper), Y(index)});
}

void WriteConstantFactorRule() {
  WriteText(SumOverI("n"), "c", X("i"), " = c", SumOverI("n"), X("i"));
}

void WriteSumOfProductsRule() {
  WriteText(SumOverI("n"), X("i"), Y("i"), WriteNotEqual, ProductOfSums("n", "i", "n"));
}

void WriteSumOfSquaresRule() {
  WriteText(SumOverI("n"), SquareOf("X", "i"), WriteNotEqual, Squared(SumOverI("n"), X("i")));
}

void WriteMatrixTotal() {
  WriteText(SumOverI("6"), SumOverJ("2"), X("ij"));
}

void WriteSumOfSquares() {
  WriteText(SumOverI("6"), SumOverJ("2"), SquareOf("X", "ij"));
}

void WriteSquareOfTotal() {
  WriteText(Squared(WriteMatrixTotal));
}

// The square encloses the sum over j alone, so it is taken once for each of the 6 rows.
void WriteSumOfSquaredRowTotals() {
  WriteText(SumOverI("6"), Squared(SumOverJ("2"), X("ij")));
}

void WriteSumOfSquaredColumnTotals() {
  WriteText(SumOverJ("2"), Squared(SumOverI("6"), X("ij")));
}
