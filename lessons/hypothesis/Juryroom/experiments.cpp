/*
 * Lets the student vary alpha, the sample size or the Venusian mean, one at a time, and see what
 * becomes of the power. An Experiment record holds the values and callbacks of each, and RunTrials
 * puts them through one loop: offer the choices, read a letter, recompute and draw, comment on the
 * power, then ask a question. Drawing goes to the short plot. The callbacks change the shared
 * situation, which RunTrials sets back to standard before the first trial, so that one experiment
 * does not carry over into the next.
 */
#include "lessons/hypothesis/Juryroom/experiments.h"

#include <array>

#include "lessons/hypothesis/Juryroom/captions.h"
#include "lessons/hypothesis/Juryroom/plots.h"
#include "lessons/hypothesis/Juryroom/questions.h"
#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

constexpr int CompulsoryTrials = 2;

constexpr int MartianCaptionY = 149;
constexpr int VenusianCaptionY = 163;

// The choices stand in the order of the menu, (a) to (e), and leave out the standard value, which
// the comparison in RunTrials would report as less power.
struct Experiment {
  std::array<Real6, 5> choices;
  Real6 standard;  // a greater choice gives greater power
  void (*showChoices)();
  void (*recompute)(Real6 choice);
  void (*noteEffect)(bool greaterPower);
};

void StartCommentaryBelowStandard(int y) {
  ClearHypotheses();
  ReplaceTextFrom(121, 10, y);
}

void ShowMenu(const Piece& request, const char* alternatives) {
  StartNote(LightGrey, 10, BelowShortPlot);
  WriteText(request);
  PlacePen(10, 284);
  WriteText(alternatives);
}

// Setting up the short plot also makes it the plotting frame, so later drawing leaves the standard
// plot alone. The arrow can be drawn before a choice is made because no experiment changes the
// observed mean.
void StartEmptyPlot() {
  ClearFrom(0, ShortPlotTop);
  SetupShortPlot();
  MarkObservedMean();
}

void ShowDecision() {
  DecideAndShade();
  ShowHypotheses();
  ShowSummaryBox(400, 200);
}

// Alpha does not move the curves, so only the shading, legend and cutoff of the last trial go; the
// labels of the means survive below the axis.
void ShowAlphaChoices() {
  ClearFrom(0, BelowShortPlot);
  ResetDecisionPlot();
  ShowMenu(Joined({"Choose an ", WriteAlpha, "-level from the following alternatives:"}),
           "    (a) .25    (b) .15    (c) .10    (d) .01    (e) .001");
}

void RecomputeForAlpha(Real6 alpha) {
  Alpha = alpha;
  ShowDecision();
}

void NoteAlphaEffect(bool greaterPower) {
  WriteLine(
      "Note that 1-", WriteBeta,
      greaterPower ? " is greater (better power) than for " : " is smaller (less power) than for ",
      WriteAlpha, "=.05 but now there");
  WriteText("is a ", greaterPower ? "greater" : "smaller", " chance of falsely rejecting H",
            Sub("0"), ".");
}

void ShowSampleSizeChoices() {
  StartEmptyPlot();
  ShowMenu("Choose a sample size from the following alternatives:",
           "    (a) n=4   (b) n=9   (c) n=25   (d) n=36   (e) n=100");
}

void RecomputeForSampleSize(Real6 n) {
  // The size arrives as a Real6 because the choices of all experiments share one type. It has to
  // be set before the curves are drawn, as their spread depends on it: n=4 gives 18/2 = 9, n=100
  // gives 1.8.
  SetSampleSize(Trunc(n));
  DrawBothDistributions(MeanLabel::Sampling);
  ShowSamplingCaption(Martians, MartianCaptionY);
  ShowSamplingCaption(Venusians, VenusianCaptionY);
  ShowDecision();
}

// The piece stops inside the bracket; the callers close it with " power) than for" and their own
// standard value.
Piece NoteOnPower(bool greaterPower) {
  return Joined(
      {"Note that 1-", WriteBeta, greaterPower ? " is greater (better" : " is smaller (less"});
}

void NoteSampleSizeEffect(bool greaterPower) {
  WriteText(NoteOnPower(greaterPower), " power) than for n=16 because ", WriteSigmaXBar, "=18/",
            WriteRootN);
  PlacePenBelow(10, 14);
  WriteText(greaterPower ? "is smaller, thus decreasing" : "is larger, thus increasing",
            " the overlap between distributions.");
}

// The labels of the means make way for the arrow at the observed mean, and for each other.
constexpr int MartianLabelShift = -8;

// The label moves away from the arrow at 117.5: a mean of 115 shifts it 5 pixels left, 118 shifts
// it 7 right, and from 120 upwards it keeps its place.
int VenusianLabelShift() {
  if (VenusianMean >= StandardVenusianMean) return 0;
  return VenusianMean < ObservedMean ? -5 : 7;
}

void ShowVenusMeanChoices() {
  StartEmptyPlot();
  DrawRaceDistribution(Martians, MeanLabel::Sampling, MartianLabelShift);
  ShowSamplingCaption(Martians, MartianCaptionY);
  ShowMenu(Joined({"Choose a Venusian ", Mu("v"), " from the following alternatives:"}),
           "    (a) 115   (b) 118   (c) 125   (d) 130   (e) 135");
}

void RecomputeForVenusMean(Real6 mean) {
  SetVenusianMean(mean);
  DrawRaceDistribution(Venusians, MeanLabel::Sampling, VenusianLabelShift());
  ShowSamplingCaption(Venusians, VenusianCaptionY);
  ShowDecision();
}

void NoteVenusMeanEffect(bool greaterPower) {
  WriteText(NoteOnPower(greaterPower), " power) than for ", Mu("v"), "=120");
  PlacePenBelow(10, 14);
  WriteText("because the distributions are ",
            greaterPower ? "further apart (less overlap)." : "closer together (more overlap).");
}

void RunTrials(const Experiment& experiment) {
  UseStandardSituation();
  for (int trial = 1;; ++trial) {
    experiment.showChoices();
    // The first two trials pass false and later ones true, which lets the student stop; an empty
    // result is the only way out of the loop.
    const std::optional<char> letter = ReadChoiceLetter(trial > CompulsoryTrials);
    if (!letter) return;
    // This needs a capital from A to E: for alpha, C gives index 2 and so .10, which is above .05
    // and is reported as greater power.
    const Real6 choice = experiment.choices[*letter - 'A'];
    experiment.recompute(choice);
    ClearFrom(0, BelowShortPlot);
    SetPenColor(LightRed);
    PlacePen(10, 280);
    experiment.noteEffect(choice > experiment.standard);
    WaitForEnter();
    AskQuest4(ObservedMean, Cutoff);
  }
}

}  // namespace

void IntroduceExperiments() {
  StartCommentaryBelowStandard(130);
  WriteLine("Let's now explore what happens to the");
  WriteLine("power (1-", WriteBeta, ") of the hypothesis test when");
  WriteLine("we change any one of the other three");
  WriteLine("characteristics. ");
  NewLine(1);
  WriteLine("There are trade-offs between the four:");
  WriteLine("changing any one of them changes the");
  WriteLine("whole decision-making situation, and");
  WriteLine("with it the confidence we can have in");
  WriteText("our decision.");
  WaitForEnter();
}

void ExperimentWithAlpha() {
  StartCommentaryBelowStandard(142);
  WriteLine("First you can try changing the ");
  WriteLine(WriteAlpha, "-level and note what happens.");
  NewLine(1);
  WriteLine("(We'll leave n and ", WriteDelta, " as they");
  WriteText(" are for now.)");
  WaitForEnter();

  // The curves are drawn once with their labels, since ResetDecisionPlot, called for each trial,
  // draws them again without.
  StartEmptyPlot();
  DrawBothDistributions(MeanLabel::Sampling);
  RunTrials({.choices = {0.25, 0.15, 0.10, 0.01, 0.001},
             .standard = StandardAlpha,
             .showChoices = ShowAlphaChoices,
             .recompute = RecomputeForAlpha,
             .noteEffect = NoteAlphaEffect});
}

void ExperimentWithSampleSize() {
  StartCommentaryBelowStandard(142);
  WriteLine("Now let's leave ", WriteAlpha, " set at .05.");
  NewLine(1);
  WriteLine("Suppose that the size of the group of");
  WriteLine("children was incorrectly reported,");
  WriteLine("though their mean really is 117.5. See");
  WriteLine("what happens when some other sample");
  WriteText("sizes are taken to be correct ...");
  WaitForEnter();

  RunTrials({.choices = {4, 9, 25, 36, 100},
             .standard = StandardSampleSize,
             .showChoices = ShowSampleSizeChoices,
             .recompute = RecomputeForSampleSize,
             .noteEffect = NoteSampleSizeEffect});
}

void ExperimentWithVenusMean() {
  StartCommentaryBelowStandard(142);
  WriteLine("Let's leave n=16 and ", WriteAlpha, "=.05.");
  NewLine(1);
  WriteLine("Suppose that an error is found in the");
  WriteLine("transmission which reported the mean");
  WriteText("Venusian population IQ, i.e., ", Mu("v"), ".");
  PlacePenBelow(10, 42);
  WriteLine("See what happens when some other ");
  WriteText("values for ", Mu("v"), " are considered ...");
  PlacePenBelow(10, 30);
  WriteText(In(LightGreen, "(Note that ", WriteDelta, " will be changed.)"));
  WaitForEnter();

  RunTrials({.choices = {115, 118, 125, 130, 135},
             .standard = StandardVenusianMean,
             .showChoices = ShowVenusMeanChoices,
             .recompute = RecomputeForVenusMean,
             .noteEffect = NoteVenusMeanEffect});
}
