// The index that each person contributes to r: the product of the deviations from both means.
#pragma once

#include "toolkit/prose.h"

// A variable less its mean, in brackets.
Piece Deviation(const char* variable);

// The deviation of X times that of Y.
Piece DeviationProduct();

// Shows in a scatterplot what is wanted of an index for a person in each corner.
void ShowWhatAnIndexMustDo();

// Proposes the product of deviations, and tries it on high and low scores.
void ProposeTheIndex();

// Works out the index of three persons.
void ShowExamplePersons();

// Shows the indices of ten persons, and their sum.
void ShowTableOfIndices();
