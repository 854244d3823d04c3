// The exercises, each on new random data. They leave the window clear.
#pragma once

// Tests one correlation against a given value, in four questions.
void RunOneSampleExample();

// Tests the difference between two correlations, in five questions.
void RunTwoSampleExample();
