// The screens that show r squared as the overlap of two circles.
#pragma once

// Explains the figure with no correlation and with one of 0.8.
void IntroduceTheCircles();

// Shows the figures for 0.1, 0.5 and 0.9, and then for a study that found 0.2.
void ShowMoreFigures();
