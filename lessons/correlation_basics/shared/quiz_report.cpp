/*
 * Ends a quiz with one page: the score, then advice that AdviceOnQuiz works out from the number of
 * questions asked. The QuizReport supplies only the count, the colour and the lesson names, so
 * quizzes can share the wording.
 */
#include "lessons/correlation_basics/shared/quiz_report.h"

#include "toolkit/lesson_toolkit.h"
#include "toolkit/score_report.h"

void ShowQuizReport(const QuizReport& report) {
  const auto name = [&](const char* lesson) { return In(report.nameColour, lesson); };
  StartPage(40, 35);
  WriteLine("This is the end of the quiz.");
  NewLine(1);
  WriteScore(report.asked, " quiz questions that you were");
  NewLine(1);
  const Advice advice = AdviceOnQuiz(report.asked);
  if (advice == Advice::Proceed) {
    WriteLine("Therefore, you should be ready");
    WriteLine("to proceed to the next lesson,");
    NewLine(1);
    WriteLine(name(report.next), report.nextTitle[0]);
    WriteText(report.nextTitle[1]);
  } else {
    // Whatever is not Proceed comes here, and only the opening line tells ShouldReview from the
    // rest.
    WriteLine(advice == Advice::ShouldReview ? "It seems that you should review"
                                             : "Therefore, you may want review");
    WriteLine(name(report.toReview[0]), " and ", name(report.toReview[1]), " and then do");
    WriteLine("this quiz again before proceeding");
    WriteText("to the next lesson, ", name(report.next), ".");
  }
  WaitForEnterAndClear();
}
