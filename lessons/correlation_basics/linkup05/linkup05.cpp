// How Pearson's product-moment correlation coefficient is derived and computed.
#include "lessons/correlation_basics/linkup05/derivation.h"
#include "lessons/correlation_basics/linkup05/examples.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// The reply is settled inside AskUntilYesOrNo; the two callbacks only write, one the question and
// the other the complaint.
bool WantsAnotherExample() {
  const auto prompt = [] {
    StartText(20, 105);
    WriteLine("Would you like to");
    WriteText("try another example ? ");
    ClearRestOfLine();
  };
  const auto refuse = [] {
    PlacePen(20, 210);
    WriteText(In(LightRed, "Please respond \"YES\" or \"NO\". "));
    Beep();
  };
  return AskUntilYesOrNo(prompt, refuse);
}

// The first round is not optional: the question is put only after one guided example, and a "no"
// ends the loop before another starts.
void OfferAnotherExample() {
  RunGuidedExample(Occasion::First);
  while (WantsAnotherExample()) RunGuidedExample(Occasion::Repeat);
}

void ShowSummary() {
  // 100.0 keeps the division out of integers: 7 right of 9 gives 77.8 and then 78. QuestionsAsked
  // must not be zero, so questions have to be put before this page.
  const int percent = Round(100.0 * QuestionsRight / QuestionsAsked);
  StartPage(20, 61);
  WriteLine("      In all, you were asked");
  WriteLine("      ", QuestionsAsked, " questions, of which");
  WriteLine("      you got ", QuestionsRight, " correct. (", In(Yellow, percent, "%"), ")");
  NewLine(2);
  // Compares the rounded figure, so 25 of 42 (59.52) counts as 60 and passes.
  if (percent >= 60) {
    WriteLine("  You should be ready to do lesson");
  } else {
    WriteLine("  You may want to review this lesson");
    WriteLine("  before going on to the next lesson,");
  }
  // Finishes the sentence begun in either branch, so both must lead up to the lesson's name.
  WriteLine(In(LightCyan, "  LINKUP06"), ", which is a mastery quiz");
  WriteLine("  on the Pearson product-moment");
  WriteText("  correlation coefficient.");
  WaitForEnterAndClear();
}

void RunExamplesAndSummary() {
  RunWorkedExample();
  OfferAnotherExample();
  ShowSummary();
}

}  // namespace

void Linkup05Main() {
  FontUnitInit(SmallFont);
  StartLesson("linkup05");
  PresentPearsonDerivation();
  RunExamplesAndSummary();
  EndLesson();
}
