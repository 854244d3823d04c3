// The small print to the right of the plots. Each routine leaves the text size at 1.
#pragma once

#include "lessons/hypothesis/Juryroom/races.h"

// The mean and the standard deviation of a population.
void ShowPopulationCaption(const Race& race, int y);

// The mean and the standard error of a sampling distribution.
void ShowSamplingCaption(const Race& race, int y);

// The first of those with the second under it.
void ShowFullCaption(const Race& race, int y);

// The mean of the 16 children.
void ShowObservedMeanCaption(int y);

// The two hypotheses, between the two plots.
void ShowHypotheses();

// Clears them again.
void ClearHypotheses();

// Shows n, delta, alpha and the power in a frame, in place of any earlier box there.
void ShowSummaryBox(int x, int y);
