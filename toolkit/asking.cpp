#include "toolkit/asking.h"

void Ask(const Question& question) {
  SetMaxTries(question.tries);
  AddRightAnswer(question.right.pattern, question.right.feedback);
  for (const Expected& wrong : question.wrong) AddWrongAnswer(wrong.pattern, wrong.feedback);
  SetUnrecognizedFeedback(question.unrecognized);
  SetFinalFeedback(question.afterLastTry);
  AskQuestion(question.id);
}

char ReadReplyLetter() {
  ReadAnswer();
  UpperCase(AnswerText);
  return AnswerText[0];
}
