/*
 * Joins the summation sign and its limits to X sub i, and pads subscripts below 10 with one space.
 */
#include "lessons/summation/tally01/notation.h"

#include "lessons/summation/shared/terms.h"
#include "toolkit/summation_sign.h"

Piece SumOfX(const Text255& lower, const Text255& upper) {
  return Joined({EarlySum(lower, upper), X("i")});
}

Piece Score(int student) {
  return X(IntToText(student) + (student < 10 ? " " : ""));
}
