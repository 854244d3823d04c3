// An exploration of hypothesis testing: are sixteen visiting children Martians or Venusians?
#include "lessons/hypothesis/Juryroom/characteristics.h"
#include "lessons/hypothesis/Juryroom/closing_remarks.h"
#include "lessons/hypothesis/Juryroom/decision.h"
#include "lessons/hypothesis/Juryroom/experiments.h"
#include "lessons/hypothesis/Juryroom/overlap.h"
#include "lessons/hypothesis/Juryroom/questions.h"
#include "lessons/hypothesis/Juryroom/scenario.h"
#include "lessons/hypothesis/Juryroom/title_and_closing.h"
#include "runtime/lesson_runtime.h"

// Runs the lesson as one fixed sequence, with the title shown before StartLesson and the closing
// before EndLesson. The theory comes first, so that the experiments can vary alpha, sample size
// and the Venusian mean once the learner knows what they do.
void JuryroomMain() {
  FontUnitInit(TriplexFont);
  ShowTitleSequence();
  StartLesson("Juryroom");
  IntroduceLesson();
  ConfirmPrerequisite();
  TellTheStory();
  StateHypotheses();
  CompareThePopulations();
  RecallCentralLimitTheorem();
  CompareTheSamplingDistributions();
  // Leaves its plot on the screen for ExplainFourCharacteristics, so nothing may clear the window
  // between the two.
  IntroduceCutoffPoint();
  ExplainFourCharacteristics();
  BringCharacteristicsTogether();
  ExplainDecisionRule();
  IntroduceExperiments();
  ExperimentWithAlpha();
  ExperimentWithSampleSize();
  ExperimentWithVenusMean();
  DrawTheMoral();
  ExplainTestStatistics();
  ShowClosingSequence();
  EndLesson();
}
