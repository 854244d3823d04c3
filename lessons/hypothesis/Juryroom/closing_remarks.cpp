/*
 * Shows the closing pages of the lesson, each of which waits for Enter and then clears the screen,
 * so that no page relies on what another has drawn. The moral is one page of its own; the way to
 * standardised statistics takes three, which have to come in order because each builds on the idea
 * before it. No state of the test situation is read or changed here.
 */
#include "lessons/hypothesis/Juryroom/closing_remarks.h"

#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void ExplainWhyUnitsAreDropped() {
  StartPage(10, 71);
  WriteLine("For the sake of illustration we have");
  WriteLine("kept this whole problem, including the");
  WriteLine("cutoff point, in its original units");
  WriteLine("of measurement (IQ points).");
  NewLine(1);
  WriteLine("The standard practice, however, is to");
  WriteLine("get rid of the units of measurement.");
  WriteLine("That way one standard set of tables");
  WriteLine("can be used to make the comparison in");
  WriteLine("all problems, no matter what has been");
  WriteText("measured.");
  WaitForEnterAndClear();
}

// The same formula turns the lesson's own figures into a z: a mean of 117.5 against 112 with a
// standard error of 4.5 gives 5.5 / 4.5, or about 1.22 standard errors above the Martian mean.
void RecallZScores() {
  StartPage(10, 21);
  WriteLine("This is done by using test statistics");
  WriteLine("that look very much like z-scores:");
  NewLine(1);
  WriteText("        z = (x - ", WriteXBar, ")/", WriteSmallSigma);
  PlacePenBelow(10, 42);
  WriteLine("Whatever the units of x, z is expressed");
  WriteLine("in standard deviation units.");
  NewLine(1);
  WriteLine("For example, z=-1.5 means that a ");
  WriteLine("score lies 1.5 standard deviations");
  WriteLine("below the mean. In a statistical test");
  WriteLine("the individual score is replaced by a");
  WriteLine("sample statistic, such as a mean, and");
  WriteText(WriteSmallSigma, " by that statistic's standard error.");
  WaitForEnterAndClear();
}

void ShowCommonStructure() {
  StartPage(10, 71);
  WriteLine("You will find that z-tests, t-tests");
  WriteLine("and F-tests all share a similar");
  WriteLine("structure. Each test statistic is,");
  WriteLine("roughly speaking, a ratio of this form:");
  NewLine(1);
  SetPenColor(Yellow);
  WriteLine("     measure of effect size");
  // The line over the denominator serves as the fraction bar of the ratio.
  WriteOverlined("    measure of standard error");
  WaitForEnterAndClear();
}

}  // namespace

void DrawTheMoral() {
  StartPage(10, 71);
  WriteLine("Hopefully, what you have learned is ");
  WriteLine("that there are no easy answers in ");
  WriteLine("statistical hypothesis testing!");
  NewLine(1);
  WriteLine("The choices of sample size and");
  WriteLine(WriteAlpha, "-level, which are typically under the");
  WriteLine("researcher's control, are crucial to");
  WriteLine("the confidence that we can have in any");
  WriteLine("decision about which hypothesis is");
  WriteText("correct.");
  WaitForEnterAndClear();
}

void ExplainTestStatistics() {
  ExplainWhyUnitsAreDropped();
  RecallZScores();
  ShowCommonStructure();
}
