// The student changes one characteristic of the test at a time. The trials are drawn in the short
// plot, so that the standard situation stays above them for comparison.
#pragma once

// Says what the experiments are for.
void IntroduceExperiments();

// Each has its introduction, two trials, and then as many more as the student wants.
void ExperimentWithAlpha();
void ExperimentWithSampleSize();
void ExperimentWithVenusMean();
