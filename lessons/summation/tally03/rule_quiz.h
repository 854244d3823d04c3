// The quiz on the six rules.
#pragma once

// Asks seven sums over a random table of X and Y, with new data as often as the student likes.
void RunRuleQuiz();
