// What the lesson's two quizzes share.
#pragma once

#include <vector>

#include "platform/text255.h"

// A value, and what the lesson says to a student who gives it.
struct ExpectedValue {
  int value;
  Text255 feedback;
};

struct SumQuestion {
  Text255 id;
  ExpectedValue right;
  std::vector<ExpectedValue> wrong = {};  // of two with the same value, the first decides
  Text255 unrecognized;
  Text255 afterLastTry;
};

// Asks for the value of the formula just written, with two tries and feedback from (x, y).
void AskSum(const SumQuestion& question, int feedbackX, int feedbackY);

// Runs a set of questions and reports on it, again and again until the student declines.
void RepeatQuestionSets(void (*runSet)());

// Asks at the pen until the reply begins with Y or N.
bool AskYesNo();
