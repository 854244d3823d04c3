// What the closing reports share.
#pragma once

#include "platform/numbers.h"

// Writes "Of the <asked>" and the rest of that line, then how many answers were right and, if any
// were, how many at the first try. Each sentence is followed by an empty line.
void WriteScore(int asked, const char* restOfLine);

enum class Advice { ShouldReview, MayReview, Proceed };

// ShouldReview with too few right answers, else MayReview with too few right at the first try.
Advice AdviceOnScore(int leastRight, Real6 leastFirstTry);

// To go on takes at most three answers wrong, and more than half right at the first try.
Advice AdviceOnQuiz(int asked);

// Advises to go on or to do the lesson again, as far as "the next lesson" and this punctuation.
void WriteAdvice(Advice advice, const char* punctuation);
