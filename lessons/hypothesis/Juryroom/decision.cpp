/*
 * Builds the decision picture in the tall plot and then talks the student through it, replacing
 * only the text below. Both public functions work on shared state: Alpha is set here, and
 * DecideAndShade turns it into the cutoff and the shaded areas. BringCharacteristicsTogether has
 * to run first, because the rule is explained with the plot it leaves on the screen and with alpha
 * at .05. The races are drawn as they stand, so the caller must have set up the sampling
 * situation.
 */
#include "lessons/hypothesis/Juryroom/decision.h"

#include "lessons/hypothesis/Juryroom/captions.h"
#include "lessons/hypothesis/Juryroom/plots.h"
#include "lessons/hypothesis/Juryroom/questions.h"
#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Alpha has to be set before DecideAndShade, and the summary box comes last, after the decision it
// goes with.
void ShowDecisionAt(Real6 alpha) {
  Alpha = alpha;
  DecideAndShade();
  ShowSummaryBox(400, 70);
}

void ShowDecisionPicture() {
  StartPage(10, 177);
  WriteLine("Let's look at how these four ");
  WriteLine("characteristics interact in the ");
  WriteLine("decision-making aspect of hypothesis ");
  WriteText("testing.");
  SetupTallPlot();
  DrawBothDistributions(MeanLabel::Sampling);
  ShowSamplingCaption(Martians, 2);
  ShowSamplingCaption(Venusians, 20);
  ShowObservedMeanCaption(38);
  MarkObservedMean();
  ShowDecisionAt(0.10);
  WaitForEnter();
}

void PromiseExperiments() {
  StartCommentary(10, 163);
  WriteLine("In a moment you will be able to");
  WriteLine("manipulate these characteristics for");
  WriteLine("yourself, and see how they alter the");
  WriteLine("decision-making situation and your");
  WriteLine("ability to make a correct decision");
  WriteText("about the children.");
  WaitForEnter();
}

void ShowTraditionalAlpha() {
  StartCommentary(10, 163);
  WriteLine("Let's look first at the traditional ");
  WriteLine("way this situation is viewed and that ");
  WriteLine("is to set ", WriteAlpha, " = 0.05. This is the same ");
  WriteLine("as saying that you are willing to be ");
  WriteLine("wrong in rejecting H", Sub("0"), " 5% of the time");
  WriteText("(or 5 times out of every 100 studies).");
  // This must come before the new alpha is applied: it erases the old line at the present Cutoff,
  // which DecideAndShade then moves. The arrow at the observed mean lies below the axis and stays.
  ResetDecisionPlot();
  ShowDecisionAt(StandardAlpha);
  WaitForEnter();
}

// With n = 16 the standard error is 18/4 = 4.5, so a delta of 8 puts the means about 1.78 standard
// errors apart. Once alpha fixes the cutoff, beta has only one possible value.
void ExplainWhatFixesPower() {
  StartCommentary(10, 142);
  WriteLine("Here we know:");
  WriteLine("               n = 16");
  WriteLine("               ", WriteDelta, " = 8");
  WriteLine("               ", WriteAlpha, " = .05");
  NewLine(1);
  PlacePenBelow(10, 5);
  WriteLine("which automatically determines how ");
  WriteLine("much power (1-", WriteBeta, ") we have in the ");
  WriteText("hypothesis test.");
  WaitForEnter();
}

void CompareMeanWithCutoff() {
  StartCommentary(10, 163);
  WriteLine("To make our decision about which of");
  WriteLine("the two races the children have come");
  WriteLine("from, we compare the location of ", WriteXBar);
  WriteText("to the location of the cutoff point.");
  WaitForEnter();
}

void StateRuleInWords() {
  StartCommentary(10, 142);
  WriteLine("If ", WriteXBar, " is to the left of the cutoff ");
  WriteLine("point we cannot reject the null ");
  WriteLine("hypothesis (that the children are ");
  WriteLine("Martians).");
  NewLine(1);
  WriteLine("If ", WriteXBar, " is to the right of the cutoff ");
  WriteLine("point we reject H", Sub("0"), " in favour of H", Sub("1"));
  WriteText("(that the children are Venusians).");
  WaitForEnter();
}

// At an alpha of .05 the cutoff is about 112 + 1.645 * 4.5 = 119.4, so the observed 117.5 lies to
// its left and H0 cannot be rejected.
void ApplyTheRule() {
  StartCommentary(10, 142);
  WriteText(WriteXBar, " < cutoff  ==> cannot reject H", Sub("0"));
  PlacePenBelow(10, 21);
  WriteText(WriteXBar, " > cutoff  ==> reject H", Sub("0"));
  AskQuest1();
}

void ExplainConfidence() {
  StartCommentary(10, 130);
  WriteLine("In this situation, we can be 95% (1-", WriteAlpha, ")");
  WriteLine("confident of deciding that the children");
  WriteLine("are Martians if they really are");
  WriteLine("Martians, but only 59% (1-", WriteBeta, ") confident");
  WriteLine("of deciding that they are Venusians if");
  WriteLine("they really are Venusians. ");
  NewLine(1);
  WriteLine("Not rejecting H", Sub("0"), " does not prove it.");
  WriteLine("Nobody knows the true state of affairs,");
  WriteText("which is why a decision is called for.");
  WaitForEnter();
}

}  // namespace

void BringCharacteristicsTogether() {
  ShowDecisionPicture();
  PromiseExperiments();
  ShowTraditionalAlpha();
  ExplainWhatFixesPower();
}

void ExplainDecisionRule() {
  CompareMeanWithCutoff();
  StateRuleInWords();
  ApplyTheRule();
  ExplainConfidence();
}
