#pragma once

// Adds the column sums up into a double sum, and shows that the order of summing does not matter.
// Begins with the numbers of the exercise on the screen.
void PresentDoubleSummation();
