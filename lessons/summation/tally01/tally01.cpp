// Simple summation, with a single index.
#include "lessons/summation/shared/advice.h"
#include "lessons/summation/shared/title.h"
#include "lessons/summation/tally01/components.h"
#include "lessons/summation/tally01/drills.h"
#include "lessons/summation/tally01/story.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void AnnounceQuiz() {
  StartPage(0, 140);
  WriteLine("Now we'll try a few quiz questions");
  WriteLine("to see if you have grasped the");
  WriteText("basic concepts introduced so far.");
  WaitForEnterAndClear();
}

// Has to run after both drills, because the number of questions and the advice tell how the
// student did in them.
void Tally01EndReport() {
  StartPage(40, 35);
  WriteLine("That's the end of this lesson.");
  NewLine(1);
  // This sentence is left open, and the advice written next completes it, so the two wordings must
  // fit together.
  WriteScore(QuestionsAsked, " quiz questions you were");
  NewLine(1);
  WriteAdvice(AdviceOnDrills(), ",");
  NewLine(2);
  WriteText(In(LightCyan, "  TALLY02"), " - Double Summation");
  WaitForEnterAndClear();
}

}  // namespace

// The explanations come before the drills that ask about them. StartLesson and EndLesson enclose
// everything else, including the title and the closing report.
void Tally01Main() {
  StartLesson("tally01");
  ShowSummationTitle("   1 - Simple summation using", "       only a single index.");
  SetCenterFeedback(true);
  IntroduceTheClass();
  NumberTheScores();
  IntroduceTheSign();
  ShowThreeSums();
  ShowSigmaComponents();
  ShowAbbreviatedNotation();
  AnnounceQuiz();
  RepeatUntilMastered(4, RunIndexLimitDrill);
  RepeatUntilMastered(3, RunSumValueDrill);
  Tally01EndReport();
  EndLesson();
}
