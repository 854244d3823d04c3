#pragma once

// The screens on testing one correlation against a given value.
void PresentOneSampleTest();

// The screens on testing the difference between two correlations.
void PresentTwoSampleTest();
