// The screens with a scatterplot above and text below. The first four share one frame, which
// ShowHowPointsAreRead draws.
#pragma once

// A point in each corner, and what it stands for.
void ShowHowPointsAreRead();

// A sample with a strong positive correlation, and then a perfect one.
void ShowPositiveCorrelation();

// The same for a negative correlation.
void ShowNegativeCorrelation();

// A sample without correlation; the window is clear afterwards.
void ShowZeroCorrelation();

// Five samples, from strong positive to strong negative, for as long as the student wants more.
void ShowRandomExamples();
