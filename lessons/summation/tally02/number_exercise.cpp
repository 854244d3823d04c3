/*
 * Turns the symbols at the left into random numbers and asks for the three column sums one below
 * the other. The matrix must already be on the screen in TreatmentLayout, since only its cells are
 * overwritten. Each answer gives way to the right sum before the next question is asked.
 */
#include "lessons/summation/tally02/number_exercise.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally02/exercises.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "lessons/summation/tally02/sums.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void AskColumnSum(int j, int sum) {
  const char* const items[] = {" (a) ", " (b) ", " (c) "};
  const Text255 column = IntToText(j);
  // The questions stand at y = 78, 130 and 182, each with its feedback 35 lower.
  const int y = 78 + 52 * (j - 1);
  const int feedbackY = y + 35;
  StartText(200, y);
  WriteText(items[j - 1], ColumnSum(j));
  // Taken before the question mark is written, so that the result can later replace both the mark
  // and the answer.
  const int answerX = GetX();
  WriteText("  ? ");
  SetFeedbackPosition(200, feedbackY);
  Ask({.id = "quest1",
       .tries = 2,
       .right = {IntToText(sum), "Correct."},
       .unrecognized = "No. The second subscript is fixed at " + column +
                       ", so we must sum within treatment group " + column + ".",
       .afterLastTry = "When we sum up all the entries (i=1 to 9) in column " + column +
                       ", we get a total of " + IntToText(sum) + "."});
  ClearArea(answerX, y, LessonArea.x2, y + 17);
  // Feedback begins above the next question's line, at 113 against 130 for the first, and would
  // otherwise run into it.
  ClearFrom(180, feedbackY);
  PlacePen(answerX, y);
  WriteText("  = ", In(LightCyan, sum));
}

}  // namespace

void RunNumberMatrixExercise() {
  const Matrix matrix = RandomSmallMatrix();
  StartCommentary(200, 70);
  WriteLine("Let's replace the ", X("ij"), "'s");
  WriteLine("with some numbers and");
  WriteText("try some summations.");
  Pause(200);
  DrawEntries(TreatmentLayout, matrix, White);
  Pause(100);
  StartCommentary(200, 8);
  WriteLine("For the data in the");
  WriteLine("table at left, compute");
  WriteText("the following :");
  for (int j = 1; j <= ColumnCount; ++j) AskColumnSum(j, SumOver(matrix, Column(j)));
  WaitForEnter();
}
