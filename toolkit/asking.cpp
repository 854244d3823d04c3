/*
 * Hands question records to the runtime's judging and reads unjudged replies through the shared
 * AnswerText.
 */
#include "toolkit/asking.h"

void Ask(const Question& question) {
  SetMaxTries(question.tries);
  AddRightAnswer(question.right.pattern, question.right.feedback);
  for (const Expected& wrong : question.wrong) AddWrongAnswer(wrong.pattern, wrong.feedback);
  SetUnrecognizedFeedback(question.unrecognized);
  SetFinalFeedback(question.afterLastTry);
  AskQuestion(question.id);
}

void RepeatUntilMastered(int target, const std::function<void()>& pass) {
  // RightFirstTry keeps counting through the lesson, so progress is measured from here. It is
  // looked at only between passes: the last pass is finished even if it overshoots the target.
  const int baseline = RightFirstTry;
  while (RightFirstTry - baseline < target) pass();
}

char ReadReplyLetter() {
  ReadAnswer();
  UpperCase(AnswerText);
  return AnswerText[0];
}

bool AskUntilYesOrNo(const std::function<void()>& prompt, const std::function<void()>& refuse) {
  while (true) {
    prompt();
    const char reply = ReadReplyLetter();
    if (reply == 'Y' || reply == 'N') return reply == 'Y';
    refuse();
  }
}
