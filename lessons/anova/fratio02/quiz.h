// The quiz on using the table of critical values.
#pragma once

// Says what will be asked.
void IntroduceQuiz();

// Asks two questions on each of a series of random tests, until four have been answered right at
// the first try.
void RunQuiz();
