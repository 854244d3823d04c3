// Tests of significance for one correlation coefficient and for the difference between two.
#include "lessons/correlation_further/linkup10/examples.h"
#include "lessons/correlation_further/linkup10/presentations.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/score_report.h"
#include "toolkit/textbook.h"

namespace {

// Asks until the answer is a form of yes or no. A different reply brings a beep and a request near
// the bottom, and then the question is written again.
bool AnotherExampleWanted() {
  while (true) {
    StartText(80, 140);
    WriteLine("Would you like to see");
    WriteText("another example ? ");
    // Wipes the previous reply, which would otherwise still stand after the question on a second
    // round.
    ClearRestOfLine();
    ReadAnswer();
    if (MatchAnswer("y|yes|Y|YES|Yes", AnswerText, PatternText)) return true;
    if (MatchAnswer("n|no|N|NO|No", AnswerText, PatternText)) return false;
    PlacePen(80, 253);
    Beep();
    WriteText("Please respond \"Yes\" or \"No\".");
  }
}

// The example runs once before the student has any choice, and then again for as long as the
// answer is yes.
void Practise(void (*runExample)()) {
  do {
    runExample();
  } while (AnotherExampleWanted());
}

void NoteTheLimitsOfTheTest() {
  StartPage(0, 35);
  WriteLine("The equation we have been using to");
  WriteLine("compute the z value is valid only");
  WriteLine("when the 2 samples are ", In(LightCyan, "independent"));
  WriteLine("and applies only to the Pearson");
  WriteLine("product-moment correlation.");
  NewLine(1);
  WriteLine("For information on significance");
  WriteLine("testing for ", In(LightCyan, "dependent"), " samples or");
  WriteLine("using other methods of correlation,");
  WriteLine("refer to your statistics textbook.");
  PlacePenBelow(0, 7);
  WriteLine("(e.g., ", TextbookAuthors, ",");
  WriteText("        1970, pp 313ff)");
  WaitForEnterAndClear();
}

void Linkup10EndReport() {
  StartPage(40, 35);
  WriteLine("That's all for this lesson.");
  NewLine(1);
  WriteScore(QuestionsAsked, " questions that you were");
  NewLine(1);
  // Unlike in AdviceOnQuiz, exactly half right at the first try is enough.
  const Advice advice = AdviceOnScore(QuestionsAsked - 3, (QuestionsAsked + 1) / 2);
  // For 9 questions, the number that one round of each exercise asks, the two bounds above are 6
  // and 5. The second rounds half of an odd count upwards.
  if (advice == Advice::Proceed) {
    WriteLine("Therefore, you should be ready");
    WriteLine("to proceed to the next lesson,");
  } else {
    WriteLine(advice == Advice::ShouldReview ? "It seems that you should review"
                                             : "Therefore, you may want review");
    WriteLine("this lesson before proceeding");
    WriteLine("to the next lesson, ");
  }
  NewLine(1);
  WriteLine(In(LightCyan, "LINKUP11"), In(White, " -  Part, Partial and"));
  WriteText(In(White, "           Multiple Correlation."));
  WaitForEnterAndClear();
}

}  // namespace

// Each presentation comes before its practice, since the exercises take the formula and the use of
// the table as known. The settings for judging and feedback are made once, ahead of the first
// question.
void Linkup10Main() {
  FontUnitInit(SmallFont);
  StartLesson("linkup10");
  SetJudging(ExactSpelling);
  SetCenterFeedback(true);
  // The glyph has to be built before the first page that writes a rho, which comes early in
  // PresentOneSampleTest.
  BuildGlyphImage(RhoGlyph, RhoGlyphRows, LightGrey);
  ShowTitlePage(LightCyan, 100, {"Tests", "of", "Significance"});
  PresentOneSampleTest();
  Practise(RunOneSampleExample);
  PresentTwoSampleTest();
  Practise(RunTwoSampleExample);
  NoteTheLimitsOfTheTest();
  Linkup10EndReport();
  EndLesson();
}
