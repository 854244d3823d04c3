#include "toolkit/score_report.h"

#include "toolkit/prose.h"

void WriteScore(int asked, const char* restOfLine) {
  WriteLine("Of the ", asked, restOfLine);
  WriteLine("asked, you got ", QuestionsRight, " correct answers.");
  NewLine(1);
  if (QuestionsRight == 0) return;
  NewLine(1);
  WriteLine("You got ", RightFirstTry, " right on the first try.");
  NewLine(1);
}

Advice AdviceOnScore(int leastRight, Real6 leastFirstTry) {
  if (QuestionsRight < leastRight) return Advice::ShouldReview;
  return RightFirstTry < leastFirstTry ? Advice::MayReview : Advice::Proceed;
}
