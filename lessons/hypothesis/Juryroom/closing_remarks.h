// What to take away from the lesson.
#pragma once

// Sums up the experiments.
void DrawTheMoral();

// Leads from IQ points to the standardised statistics of everyday tests.
void ExplainTestStatistics();
