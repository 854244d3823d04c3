/*
 * Shows how far the two races overlap, first as populations of single children and then as
 * sampling distributions of the mean. Both comparisons use the tall plot and the same drawing
 * calls; what differs is the shared situation, chosen by UsePopulations or UseStandardSituation
 * before the curves are drawn. Within a comparison the later pages change the text below the plot
 * and rely on the picture above it, so their order matters, and the last page clears the screen.
 * The pages that recall the Central Limit Theorem use no plot.
 */
#include "lessons/hypothesis/Juryroom/overlap.h"

#include "lessons/hypothesis/Juryroom/captions.h"
#include "lessons/hypothesis/Juryroom/plots.h"
#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void PlotPopulations() {
  // The curves take their spread from the situation, so it has to be chosen before they are drawn.
  UsePopulations();
  StartText(10, 142);
  WriteLine("Let's look further into the situation.");
  NewLine(1);
  WriteLine("We know the characteristics of both");
  WriteText("distributions, so we can draw them.");
  SetupTallPlot();
  DrawBothDistributions(MeanLabel::Population);
  ShowPopulationCaption(Martians, 2);
  ShowPopulationCaption(Venusians, 25);
  WaitForEnter();
}

void RecallTheSample() {
  // This text goes below that of the page before, which is still wanted, so it starts further down
  // and does not use StartCommentary, which would clear that page.
  StartText(10, 249);
  WriteLine("We also know that our sample of 16");
  WriteLine("children, taken as a group, has a");
  WriteText(Underlined("mean"), " IQ of 117.5.");
  ShowObservedMeanCaption(50);
  WaitForEnter();
}

void AskHowCertain() {
  StartCommentary(10, 163);
  WriteLine("You must decide which race sent these");
  WriteLine("16 children with their average IQ of");
  WriteLine("117.5.");
  NewLine(1);
  WriteLine("But how ", Underlined("certain"), " can you be that you");
  WriteText("have made the correct decision?");
  WaitForEnter();
}

// The population means, 112 and 120, are only 8 points apart against a standard deviation of 18,
// which is less than half of one deviation.
void PointOutTheOverlap() {
  StartCommentary(10, 177);
  WriteLine("As you can see, there is substantial");
  WriteLine("overlap between the Martian and the");
  WriteLine("Venusian distributions. Most IQs could");
  WriteText("easily belong to either race.");
  WaitForEnter();
}

void ExplainReasonableDoubt() {
  StartCommentary(10, 142);
  WriteLine("Simply by asking about the \"certainty\"");
  WriteLine("of a statistical decision, we are");
  WriteLine("admitting that we can never be 100%");
  WriteLine("sure of it. Whichever way we decide,");
  WriteText("there is some chance that we are wrong.");
  PlacePenBelow(10, 35);
  WriteLine("Like a judge in a courtroom, we can");
  WriteLine("only aim to be certain of our verdict");
  WriteText("beyond a ", Underlined("reasonable doubt"), ".");
  WaitForEnterAndClear();
}

void DefineSamplingDistribution() {
  StartPage(10, 30);
  WriteLine("Our evidence is the mean of a group,");
  WriteLine("not the IQ of one child. So to test");
  WriteLine("our hypothesis we need the ", Underlined("sampling"));
  WriteLine(Underlined("distributions of the mean"), ", one for");
  WriteLine("each race.");
  NewLine(1);
  WriteLine("Recall that a sampling distribution of");
  WriteLine("the mean is what results from ", Underlined("repeated"));
  WriteLine("random sampling of groups of a ", Underlined("fixed"));
  WriteLine("size, noting the mean of each group.");
  PlacePenBelow(10, 28);
  WriteText(In(LightGreen, "Remember the Central Limit Theorem!!!"));
  WaitForEnterAndClear();
}

void DefineStandardError() {
  StartPage(10, 56);
  WriteLine("Suppose a population has mean ", WriteMu, " and");
  WriteLine("standard deviation ", WriteSmallSigma, ". Then, in its");
  WriteLine("sampling distribution of the mean,");
  WriteText("the mean (", WriteMuXBar, ") is always ", WriteMu, " and the");
  PlacePenBelow(10, 21);
  WriteLine("standard deviation is ", WriteSmallSigma, "/", WriteRootN, ", where n");
  WriteText("is the sample size.");
  PlacePenBelow(10, 42);
  WriteLine("(", WriteSmallSigma, "/", WriteRootN, " is called the ",
            In(LightGreen, "standard error of "));
  WriteText(In(LightGreen, "the mean"), ".)");
  WaitForEnterAndClear();
}

// Works in plot coordinates, so a plot must have been set up. MarginHere puts the left margin just
// after the symbol, which lines up the equals signs of the three steps: 18 over the root of 16,
// 18/4 and 4.5.
void WorkOutStandardError() {
  SetPenColor(White);
  SetTextSize(1);
  PlotMoveTo(82, 0.8);
  WriteText(WriteSigmaXBar, MarginHere, " = 18/", Root(16));
  PlacePenBelow(LeftMargin, 14);
  WriteLine(" = 18/4");
  WriteText(" = 4.5");
}

void PlotSamplingDistributions() {
  // This narrows the curves from a spread of 18 to one of 4.5, so that the same 8 points between
  // the means are now about 1.78 standard errors.
  UseStandardSituation();
  StartText(10, 142);
  WriteLine("Here are the sampling distributions of");
  WriteLine("the mean for samples of size 16. They");
  WriteLine("show which means to expect from groups");
  WriteText("of 16 Martians and of 16 Venusians.");
  SetupTallPlot();
  WorkOutStandardError();
  DrawBothDistributions(MeanLabel::Sampling);
  ShowFullCaption(Martians, 2);
  ShowFullCaption(Venusians, 40);
  StartText(16, 242);
  WriteLine("Note that the sampling distributions");
  WriteLine("have much smaller variances than the");
  WriteLine("populations, but that they still");
  WriteText("overlap.");
  WaitForEnter();
}

void ExplainAmbiguousMeans() {
  StartCommentary(10, 177);
  WriteLine("In other words, certain values for ", WriteXBar);
  WriteLine("are reasonably likely to occur in");
  WriteLine("either distribution, so we must take");
  WriteLine("care in deciding which race a group");
  WriteText("of children came from.");
  WaitForEnter();
}

void ExplainRiskOfError() {
  StartCommentary(10, 142);
  WriteLine("It is this overlap that causes all the");
  WriteLine("headaches in hypothesis testing. Once");
  WriteLine("we have gone ahead and made a decision");
  WriteLine("regarding H", Sub("0"), " or H", Sub("1"), ", we can never be");
  WriteLine("sure that it was not an error. There");
  WriteLine("is always some chance that the mean we");
  WriteLine("observed really arose from the very");
  WriteLine("distribution that we have just decided");
  WriteText("against.");
  WaitForEnter();
}

// The observed mean is 2.5 points from 120 and 5.5 from 112, which is why the first glance favours
// Venus. That comparison takes no account of alpha, which is what the question at the end leads up
// to.
void LocateObservedMean() {
  ShowObservedMeanCaption(80);
  PointAtObservedMean(-0.02);
  // PointAtObservedMean leaves the pen at the tip of an arrow 21 pixels long, so 25 pixels down is
  // just under its tail. This has to come before StartCommentary moves the pen.
  PlacePen(GetX() - 18, GetY() + 25);
  WriteText("117.5");
  StartCommentary(10, 142);
  WriteLine("The arrow shows where the observed");
  WriteLine("mean of our 16 children falls.");
  NewLine(1);
  WriteLine("At first glance it looks more likely");
  WriteLine("that the children have come from");
  WriteLine("Venus (117.5 is closer to 120 than to");
  WriteLine("112), ", In(LightGreen, "but how sure are we that this"));
  WriteText(In(LightGreen, "is the case?"));
  WaitForEnterAndClear();
}

}  // namespace

void CompareThePopulations() {
  PlotPopulations();
  RecallTheSample();
  AskHowCertain();
  PointOutTheOverlap();
  ExplainReasonableDoubt();
}

void RecallCentralLimitTheorem() {
  DefineSamplingDistribution();
  DefineStandardError();
}

void CompareTheSamplingDistributions() {
  PlotSamplingDistributions();
  ExplainAmbiguousMeans();
  ExplainRiskOfError();
  LocateObservedMean();
}
