/*
 * Puts the lesson's questions to the student and keeps score by sets. AskSum loads the answers and
 * feedback into the toolkit and then asks. RepeatQuestionSets wraps a whole set, reports on it and
 * goes round again on a yes.
 */
#include "lessons/summation/tally03/quizzing.h"

#include "runtime/tally03_version/tally03_runtime.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void ShowScoreOfSet(int asked, int right, int rightFirstTry) {
  StartPage(40, 35);
  WriteLine("Of the ", asked, " questions that you");
  WriteLine("were asked, you got ", right, " correct.");
  NewLine(1);
  WriteLine("You got ", rightFirstTry, " right on the");
  WriteLine("first attempt.");
  NewLine(2);
  WriteLine("Do you want to try another");
  WriteLine("set of questions, this time");
  WriteLine("with different data values ?");
  NewLine(1);
}

}  // namespace

void AskSum(const SumQuestion& question, int feedbackX, int feedbackY) {
  WriteText(" = ?  ");
  // Position, margin, tries and answers all have to be in place before AskQuestion runs.
  SetFeedbackPosition(feedbackX, feedbackY);
  SetRightMargin(LessonArea.x2);
  SetMaxTries(2);
  AddRightInteger(question.right.value, question.right.feedback);
  for (const ExpectedValue& wrong : question.wrong) AddWrongInteger(wrong.value, wrong.feedback);
  SetUnrecognizedFeedback(question.unrecognized);
  SetFinalFeedback(question.afterLastTry);
  AskQuestion(question.id);
}

void RepeatQuestionSets(void (*runSet)()) {
  do {
    // The counters run on across sets, so the score is a difference: 7 asked before and 12 after
    // means 5.
    const int asked = QuestionsAsked;
    const int right = QuestionsRight;
    const int rightFirstTry = RightFirstTry;
    runSet();
    ShowScoreOfSet(QuestionsAsked - asked, QuestionsRight - right, RightFirstTry - rightFirstTry);
  } while (AskYesNo());
}

bool AskYesNo() {
  // The starting point is kept so that a repeated prompt clears and reuses the same line.
  const int x = GetX();
  const int y = GetY();
  const auto prompt = [&] {
    ClearArea(x, y, ViewportRight(), y + CharHeight());
    PlacePen(x, y);
    WriteText("Respond YES or NO > ");
  };
  return AskUntilYesOrNo(prompt, Beep);
}
