// Double summation, with two indices.
#include "lessons/summation/shared/advice.h"
#include "lessons/summation/shared/title.h"
#include "lessons/summation/tally02/double_summation.h"
#include "lessons/summation/tally02/matrix_notation.h"
#include "lessons/summation/tally02/number_exercise.h"
#include "lessons/summation/tally02/quiz.h"
#include "lessons/summation/tally02/two_subscripts.h"
#include "platform/random.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Reads the running question count and the advice on the drills, so it belongs after the quiz. The
// advice ends in a comma because the name of the next lesson completes its sentence.
void Tally02EndReport() {
  StartPage(0, 35);
  WriteLine("This is the end of this lesson.");
  NewLine(2);
  WriteScore(QuestionsAsked, " quiz questions that you were");
  const Advice advice = AdviceOnDrills();
  NewLine(advice == Advice::Proceed ? 2 : 1);
  WriteAdvice(advice, ",");
  WriteText(" ", In(LightCyan, "TALLY03"), ".");
  WaitForEnterAndClear();
}

}  // namespace

// Margin and feedback settings are made before the first screen that could use them. Randomize
// comes ahead of the quiz, which draws its praise at random.
void Tally02Main() {
  StartLesson("tally02");
  SetRightMargin(638);
  SetCenterFeedback(true);
  SetFeedbackColor(Yellow);
  ShowSummationTitle("   2 - Double summation using", "          two indices.");
  Randomize();
  PresentTwoSubscripts();
  RunNumberMatrixExercise();
  PresentDoubleSummation();
  PresentMatrixNotation();
  RunDoubleSummationQuiz();
  Tally02EndReport();
  EndLesson();
}
