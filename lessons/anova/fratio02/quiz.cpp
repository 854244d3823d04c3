/*
 * Quizzes the student on finding a critical F-ratio in the table and deciding from it about the
 * null hypothesis. A round draws one random test and hands it to both questions, so the answers,
 * the feedback and the figures on the screen rest on the same numbers. The critical value joins
 * the figures between the two questions, because the first asks for it and the second needs it.
 */
#include "lessons/anova/fratio02/quiz.h"

#include "lessons/anova/fratio02/table_screen.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void AskCriticalF(const FTest& test) {
  StartCommentary();
  WriteLine("What is the critical F-ratio we");
  WriteText("should be comparing to ? ");
  SetMaxTries(3);
  SetCountUnrecognized(true);
  AddRightReal(CriticalF(test), "  Good!");
  // Looking the test up with its degrees of freedom swapped needs a table column for the
  // denominator's. With 2 and 3 the swapped entry exists, but with 2 and 9 there is no column 9,
  // so that mistake is not listed.
  if (test.denominatorDf <= MaxNumeratorDf) {
    AddWrongReal(CriticalF(test.denominatorDf, test.numeratorDf),
                 "You seem to be confusing df(denominator) and df(numerator).");
  }
  // The student can only copy the ratio as it is shown, not with all its digits.
  AddWrongPattern(FRatioText(test.computed),
                  "No. That is the COMPUTED F-ratio. We get the CRITICAL F-ratio for comparison "
                  "from the table above.",
                  PatternReal);
  SetUnrecognizedFeedback(
      "No. The df(BG) corresponds to the numerator and df(WG) corresponds to the denominator. Use "
      "the table above to find the F value corresponding to the given degrees of freedom.");
  // The 3 is plain text and has to agree with SetMaxTries above.
  SetFinalFeedback(
      "That's 3 incorrect answers. We have df(numerator) = " + IntToText(test.numeratorDf) +
      " and df(denominator) = " + IntToText(test.denominatorDf) +
      ". So, from the table, the critical F-ratio is " + FRatioText(CriticalF(test)) + ".");
  AskQuestion("quest1");
}

void AskRejectNull(const FTest& test) {
  // The comparison is strict, so a ratio equal to the critical value does not reject.
  const bool reject = test.computed > CriticalF(test);
  const Text255 correction =
      "Wrong. Since our calculated F-ratio (" + FRatioText(test.computed) +
      (reject ? ") exceeds the tabled critical F-ratio ("
              : ") does not exceed the tabled critical F-ratio (") +
      FRatioText(CriticalF(test)) +
      (reject ? ") then we do have sufficient " : ") then we do not have sufficient ") +
      "evidence to reject the null hypothesis.";
  StartCommentary();
  WriteLine("Should we reject the null hypothesis");
  WriteText("of no group differences ? ");
  SetCountUnrecognized(false);
  Ask({.id = "quest2",
       .tries = 1,
       .right = {reject ? "y|yes" : "n|no", " Correct."},
       .wrong = {{reject ? "n|no" : "y|yes", correction}},
       .unrecognized = "Please respond \"yes\" or \"no\"."});
}

}  // namespace

void IntroduceQuiz() {
  StartPage(20, 80);
  WriteLine("Now for a short quiz!");
  NewLine(1);
  WriteLine("You will be given the values for");
  WriteLine("df", Sub("BG"), ", df", Sub("WG"), " and a computed F-ratio.");
  NewLine(1);
  WriteLine("In each case you will be asked to");
  WriteLine("examine the excerpt from the table");
  WriteLine("of F-values and identify the tabled");
  WriteLine("critical F-value to which the");
  WriteText("computed F-ratio should be compared.");
  WaitForEnterAndClear();
}

void RunQuiz() {
  RepeatUntilMastered(4, [] {
    Randomize();
    const FTest test = RandomFTest();
    // This also removes the frame that AddCriticalValue lengthened in the round before.
    ClearWindow();
    // The entry is not highlighted, since finding it is the first question.
    ShowFTableExcerpt();
    ShowTestFigures(test);
    AskCriticalF(test);
    AddCriticalValue(test);
    AskRejectNull(test);
  });
}
