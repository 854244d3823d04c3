// The screen of the examples and the quiz: the table at the top left, the figures of one test in a
// frame beside it, and text below them.
#pragma once

#include "lessons/anova/fratio02/critical_f.h"
#include "platform/text255.h"

// An F-ratio as the lesson shows it.
Text255 FRatioText(Real6 ratio);

// Draws the table of critical values.
void ShowFTableExcerpt();

// Marks the table's entry for a test.
void HighlightCriticalF(const FTest& test);

// Writes the test's level, degrees of freedom and computed ratio in their frame.
void ShowTestFigures(const FTest& test);

// Extends that frame to hold the critical value too.
void AddCriticalValue(const FTest& test);

// Clears all that is below the table and starts body text there.
void StartCommentary();
