// The arithmetic test of 27 students, which leads to subscripts and the summation sign.
#pragma once

// Tells of the test and names its scores X.
void IntroduceTheClass();

// Gives each score its subscript.
void NumberTheScores();

// Shortens the total of the scores with the summation sign.
void IntroduceTheSign();

// Shows how the limits pick out all the students or some of them.
void ShowThreeSums();
