#pragma once

// Divides the class into treatment groups, draws their matrix and sums each column.
// The matrix stays on the screen, in TreatmentLayout.
void PresentTwoSubscripts();
