// The report that ends the two quizzes.
#pragma once

#include "platform/screen.h"

struct QuizReport {
  int asked;
  Colour nameColour;
  const char* toReview[2];
  const char* next;
  const char* nextTitle[2];  // the rest of the line that names it, and the line below
};

// Shows the score and whether to go on or to review, and waits for ENTER.
void ShowQuizReport(const QuizReport& report);
