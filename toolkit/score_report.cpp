/*
 * Turns the running counts QuestionsRight and RightFirstTry into closing sentences and an Advice
 * value. The counts are only read here, so they must be final before a report is written.
 */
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

// With 10 asked, this takes 7 right and, against a bound of 5.5, 6 at the first try. Dividing by 2
// as a whole number would let 5 pass.
Advice AdviceOnQuiz(int asked) {
  return AdviceOnScore(asked - 3, (asked + 1) / 2.0);
}

void WriteAdvice(Advice advice, const char* punctuation) {
  if (advice == Advice::Proceed) {
    WriteLine("Therefore, you should be ready");
    WriteText("to proceed to the next lesson", punctuation);
  } else {
    WriteLine(advice == Advice::ShouldReview ? "It seems that you should do this"
                                             : "Therefore, you may want to do this");
    WriteLine("lesson again before proceeding to");
    WriteText("the next lesson", punctuation);
  }
}
