// The logic of the analysis of variance: from sums of squares to the F-ratio and its test.
#include <algorithm>

#include "lessons/anova/fratio02/quiz.h"
#include "lessons/anova/fratio02/worked_examples.h"
#include "lessons/anova/shared/anova_title.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/score_report.h"

namespace {

// Writes a fraction whose bar is level with the pen's line, and leaves the pen behind the
// denominator, which `shift` moves to the right.
void WriteFraction(const Piece& numerator, const Piece& denominator, int shift = 0) {
  const int x = GetX();
  // All heights hang from the bar. With the pen at y 100 the bar is at 108, the numerator at 90
  // and the denominator at 112.
  const int barY = GetY() + 8;
  MovePen(x, barY - 18);
  WriteText(numerator);
  // Saved before the pen goes back to the left for the denominator.
  const int numeratorEnd = GetX();
  MovePen(x + shift, barY + 4);
  WriteText(denominator);
  const ScreenPoint end = PenPosition();
  // Drawn last, when both ends are known, so that it reaches past the longer of the two parts.
  DrawLine(x - 5, barY, std::max(numeratorEnd, end.x) + 3, barY);
  // Callers measure the gap to their next line from here, so the pen must not stay where the bar
  // left it.
  MovePen(end.x, end.y);
}

// Makes one piece of symbol and subscript, since WriteFraction takes a single piece for each part.
Piece Subscripted(const char* symbol, const char* subscript) {
  return Joined({symbol, Sub(subscript)});
}

void ShowTitle() {
  ShowAnovaTitle(275, {"THE LOGIC OF ANOVA"});
  WaitForEnterAndClear();
}

void RecallVariance() {
  StartPage(10, 10);
  WriteLine("Recall that we originally defined ");
  WriteLine(Underlined("variance"), " as:");
  NewLine(2);
  PlacePen(166, GetY() - 10);
  WriteText(WriteSmallSigma, Sup("2"), " = ");
  // The leading spaces and the shift of -5 together centre the short denominator under the long
  // numerator.
  WriteFraction(Joined({WriteSummationSign, "(X-", Overlined("X"), ")", Sup("2")}), "  N-1", -5);
  PlacePenBelow(40, 35);
  WriteLine("The ", Underlined("numerator"), " is termed the");
  WriteLine(In(Yellow, "sum of squares"), " (corrected");
  WriteLine("for the mean).");
  NewLine(1);
  WriteLine("The ", Underlined("denominator"), " is termed the ");
  WriteText(In(Yellow, "degrees of freedom"), ".");
  PlacePenBelow(20, 56);
  // Restates the formula above with the two names just given, the form that the mean squares use
  // later.
  WriteText("Thus,   ", WriteSmallSigma, Sup("2"), " = ");
  WriteFraction("SS", "df");
  WaitForEnterAndClear();
}

void IntroduceTwoEstimates() {
  StartPage(20, 64);
  WriteLine("In ANOVA, as its name suggests, we");
  WriteLine("analyse the variance of the scores");
  WriteLine("on a dependent measure in different");
  WriteLine("ways in order to test for differences");
  WriteLine("among the group means.");
  NewLine(1);
  WriteLine("In ANOVA, we obtain two ", Underlined("independent"));
  WriteLine("but equally valid estimates of the");
  WriteLine("total population variance which we");
  WriteText("then compare.");
  WaitForEnterAndClear();
}

// The name brings its own leading spaces as indent and a trailing one before the abbreviation, so
// both callers must pass them.
void WriteVariancePart(const char* name, const char* abbreviation) {
  PlacePenBelow(10, 10);
  WriteLine("    -  a part due to ");
  PlacePenBelow(10, 5);
  WriteLine(In(Yellow, name), abbreviation);
}

void PartitionTotalVariance() {
  StartPage(10, 21);
  WriteLine("(1) We find the ", In(Yellow, "Total variance "), "of the");
  WriteLine("    scores in the experiment ", Underlined("ignoring"));
  WriteLine("    group membership.");
  NewLine(1);
  WriteLine("(2) Then we break this variability");
  WriteLine("    into two additive parts:");
  WriteVariancePart("       Between-Groups variance ", "(BG)");
  WriteVariancePart("       Within-Groups variance ", "(WG).");
  NewLine(1);
  WriteText("In terms of the sum of squares ...");
  PlacePenBelow(24, 35);
  // The equation is in sums of squares because these add up; the mean squares, each divided by its
  // own degrees of freedom, do not.
  WriteText("       SS", Sub("Total"), " = SS", Sub("BG"), " + SS", Sub("WG"));
  WaitForEnterAndClear();
}

// Returns the band above the formulas, in which the next screens comment on them.
ScreenBox DefineMeanSquares() {
  StartPage(15, 21);
  WriteLine("Next we divide each sum of squares by");
  WriteLine("its degrees of freedom. This gives us");
  WriteLine("an estimate of variance (MS) which is");
  WriteText("called a ", Underlined("mean square"), ". So, if");
  PlacePenBelow(15, 35);
  WriteLine("  G = the number of groups,");
  WriteLine("  n = the number of subjects per group,");
  WriteLine("  N = the total number of subjects,");
  NewLine(1);
  // Measured after the definitions and before the formulas, so it ends just above the first
  // formula. Moving this line would make the next screens wipe out formulas or leave old text
  // behind.
  const ScreenBox band = {0, 0, LessonArea.x2, GetY() - 1};
  SetPenColor(Yellow);
  PlacePenBelow(15, 10);
  WriteText("        MS", Sub("Total"), " = ");
  WriteFraction(Subscripted("SS", "Total"), " N-1");
  PlacePenBelow(15, 35);
  WriteText("        MS", Sub("BG   "), " = ");
  WriteFraction(Subscripted("SS", "BG"), "G-1");
  PlacePenBelow(15, 35);
  WriteText("        MS", Sub("WG   "), " = ");
  // With G = 3 and n = 5, N is 15 and the denominators are 14, 2 and 12. The last two add up to
  // the first, just as their sums of squares do.
  WriteFraction(Subscripted(" SS", "WG"), "G(n-1)");
  // Waits without clearing, as the formulas must stay up through the next two screens.
  WaitForEnter();
  return band;
}

// Clears just the band, so its text must fit above the formulas that it talks about. It ends
// without clearing for the same reason.
void CompareMeanSquares(const ScreenBox& band) {
  ClearArea(band.x1, band.y1, band.x2, band.y2);
  StartText(5, 20);
  WriteLine("If there are no real differences across");
  WriteLine("the groups, then both MS", Sub("BG"), " and MS", Sub("WG"), " are");
  WriteLine("equally good estimates of the total");
  WriteLine("variance.");
  NewLine(1);
  WriteLine("However, if the groups do differ, then");
  WriteLine("their difference will inflate MS", Sub("BG"));
  WriteText("relative to MS", Sub("WG"), ".");
  WaitForEnter();
}

// Takes the place of CompareMeanSquares in the same band, then ends the group of three screens by
// clearing the formulas as well.
void StateBasisOfTest(const ScreenBox& band) {
  ClearArea(band.x1, band.y1, band.x2, band.y2);
  StartText(10, 40);
  WriteLine(" If MS", Sub("BG"), " is ", Underlined("sufficiently"), " large");
  WriteLine(" relative to MS", Sub("WG"), " then we will");
  WriteLine(" have a basis for saying that the");
  WriteLine(" groups differ beyond what would");
  WriteText(" be expected due to sampling error.");
  SetPenColor(LightRed);
  // The right and bottom edges are taken from where the pen stopped, so the last line of text has
  // to remain the longest, or the frame will cut through another.
  DrawFrame(5, 20, GetX() + 14, GetY() + 35, 3);
  WaitForEnterAndClear();
}

void DefineFRatio() {
  StartPage(15, 21);
  WriteText("This notion defines our test statistic");
  PlacePenBelow(15, 21);
  WriteText("which is called the ", In(Yellow, "F-ratio"), ". Thus,");
  PlacePenBelow(15, 49);
  WriteText("          F = ");
  // Between-groups goes on top, because that is the mean square which real differences inflate.
  WriteFraction(Subscripted(" MS", "BG"), Subscripted(" MS", "WG"));
  PlacePenBelow(15, 45);
  WriteLine("Under the null hypothesis of no group");
  WriteLine("differences, both mean squares");
  WriteLine("estimate the same variance, so we");
  WriteLine("expect an F-ratio of about 1.0.");
  WriteLine("However, when the groups really do");
  WriteLine("differ, the numerator is inflated and");
  WriteLine("we expect an F-ratio substantially");
  WriteText("greater than 1.0.");
  WaitForEnterAndClear();
}

// The symbol is a ready-made piece, so that a Greek letter and a subscripted name can be treated
// alike. The caller pads the symbol and the second line with spaces to line them up.
void WriteRequirement(const Piece& symbol, const char* meaning, const char* secondLine) {
  NewLine(1);
  PlacePenBelow(10, 5);
  WriteLine(In(Yellow, symbol), meaning);
  WriteLine(secondLine);
}

void ListWhatTheTableNeeds() {
  StartPage(10, 21);
  WriteLine("But how large is \"sufficiently\" large?");
  WriteLine("We decide this by comparing our F-ratio");
  WriteLine("with a critical F-ratio from a table.");
  WriteLine("To find the critical F-ratio, you need");
  WriteLine("three pieces of information:");
  WriteRequirement(Joined({"     ", WriteAlpha}), " : the level of significance",
                   "         at which you are working.");
  // This pair is what CriticalF takes, numerator first. Three groups of five give 2 and 12, and so
  // a critical value of 3.89.
  WriteRequirement(Subscripted("   df", "BG"), " : the degrees of freedom",
                   "         for the numerator.");
  WriteRequirement(Subscripted("   df", "WG"), " : the degrees of freedom",
                   "         for the denominator.");
  WaitForEnterAndClear();
}

void StateDecisionRule() {
  StartPage(15, 60);
  // "Exceeds" is strict: with a critical value of 3.89, a computed ratio of 3.89 does not reject
  // the null hypothesis, while 3.90 does.
  WriteLine("If our computed F-ratio ", In(Yellow, "exceeds"), " the");
  WriteLine("tabled critical F-ratio, then we have");
  WriteLine("sufficient evidence to reject the null");
  WriteLine("hypothesis in favour of our research");
  WriteLine("hypothesis that the groups do differ.");
  NewLine(3);
  WriteLine("Now let's look at two examples of");
  WriteLine("simple experiments where we can use");
  WriteText("ANOVA to test for group differences.");
  WaitForEnterAndClear();
}

// The number of questions is handed in rather than fixed, and the score and the advice both use
// it, so that they speak of the same quiz.
void Fratio02EndReport(int asked) {
  StartPage(15, 42);
  WriteLine("That's the end of this lesson.");
  NewLine(1);
  WriteScore(asked, " questions that you were");
  NewLine(2);
  switch (AdviceOnQuiz(asked)) {
    case Advice::ShouldReview:
      WriteLine("It seems that you would benefit");
      WriteText("from doing this lesson again.");
      break;
    case Advice::MayReview:
      WriteLine("Therefore, you may benefit from");
      WriteText("doing this lesson again before.");
      break;
    case Advice::Proceed:
      WriteText("Well Done!");
      break;
  }
  WaitForEnterAndClear();
}

}  // namespace

void Fratio02Main() {
  StartLesson("fratio02");
  ShowTitle();
  RecallVariance();
  IntroduceTwoEstimates();
  PartitionTotalVariance();
  // Starts three screens that share one set of formulas. The band ties them together, so they must
  // run in this order with nothing that clears in between.
  const ScreenBox band = DefineMeanSquares();
  CompareMeanSquares(band);
  StateBasisOfTest(band);
  DefineFRatio();
  ListWhatTheTableNeeds();
  StateDecisionRule();
  // The worked examples follow the decision rule, whose screen announces two of them.
  RunForwardAlphabetExample();
  RunBackwardAlphabetExample();
  IntroduceQuiz();
  RunQuiz();
  // Read after RunQuiz has finished, when the count of questions is complete.
  Fratio02EndReport(QuestionsAsked);
  EndLesson();
}
