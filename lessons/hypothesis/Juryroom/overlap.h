// Why no decision can be certain: the distributions of the two races overlap.
#pragma once

// Plots the two populations and asks how certain a decision between them can be.
void CompareThePopulations();

// Recalls the sampling distribution of the mean and its standard error.
void RecallCentralLimitTheorem();

// Plots the two sampling distributions and shows where the observed mean falls.
void CompareTheSamplingDistributions();
