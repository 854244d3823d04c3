#pragma once

// Turns the symbols on the screen, in TreatmentLayout, into numbers and asks for each column's sum.
void RunNumberMatrixExercise();
