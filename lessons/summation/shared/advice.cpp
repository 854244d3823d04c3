/*
 * Turns the number of questions asked into two pass marks: 10 questions give 7 and 5.5.
 */
#include "lessons/summation/shared/advice.h"

#include "runtime/lesson_runtime.h"

Advice AdviceOnDrills() {
  return AdviceOnScore(Round(0.67 * QuestionsAsked), (QuestionsAsked + 1) / 2.0);
}
