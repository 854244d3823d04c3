// The two formulas that this lesson writes again and again.
#pragma once

#include "toolkit/prose.h"

// The sum of X sub i between two limits, either of which may be empty.
Piece SumOfX(const Text255& lower, const Text255& upper);

// A student's score, as wide with one digit as with two so that columns line up.
Piece Score(int student);
