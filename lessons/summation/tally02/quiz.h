#pragma once

// Six phases from single entries to double sums over blocks, each repeated until it is mastered.
// Begins with the symbols on the screen in NumberedLayout.
void RunDoubleSummationQuiz();
