// The cutoff point and the four characteristics of a test that go with it.
#pragma once

// Draws a cutoff point on the Martian sampling distribution.
void IntroduceCutoffPoint();

// Explains n, alpha, delta and power, and then beta, each in that plot.
void ExplainFourCharacteristics();
