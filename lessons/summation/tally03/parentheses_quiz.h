// The quiz on parentheses in double summations.
#pragma once

// Asks five sums over a random matrix, with a new one as often as the student likes.
void RunParenthesesQuiz();
