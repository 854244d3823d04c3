#include "lessons/summation/shared/advice.h"

#include "toolkit/prose.h"

Advice AdviceOnDrills() {
  return AdviceOnScore(Round(0.67 * QuestionsAsked), (QuestionsAsked + 1) / 2.0);
}

void WriteAdvice(Advice advice) {
  if (advice == Advice::Proceed) {
    WriteLine("Therefore, you should be ready");
    WriteText("to proceed to the next lesson,");
  } else {
    WriteLine(advice == Advice::ShouldReview ? "It seems that you should do this"
                                             : "Therefore, you may want to do this");
    WriteLine("lesson again before proceeding to");
    WriteText("the next lesson,");
  }
}
