// Computing r for random points, first by the lesson and then with the student's help.
#pragma once

// Plots and tabulates an example, and carries it through the formula. The screen stays.
void RunWorkedExample();

enum class Occasion { First, Repeat };

// The same, but the student is asked for each of the formula's eight values.
void RunGuidedExample(Occasion occasion);
