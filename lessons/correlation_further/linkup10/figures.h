// The formulas, the table and the picture that the presentations and the exercises share.
#pragma once

#include <optional>

#include "toolkit/prose.h"

// Rho with a subscript.
Piece Rho(const char* subscript);

// The z of a numbered sample's r: z with the subscript r, which has the number as its own.
Piece ZOfSample(const char* number);

// Writes the root of n - 3 times the difference of the two z values.
void WriteOneSampleFormula();

// Typesets the two-sample z at the pen, which stays; returns where its fraction begins.
ScreenPoint ShowTwoSampleFormula();

// Writes a fraction at the pen, with the numerator `rise` pixels up and a root underneath.
void WriteFractionOverRoot(const Piece& numerator, int rise, const Piece& radicand);

// Draws the r-to-z table at (x, y) with the row of one r, if any, in yellow. The pen stays.
void ShowZTableExtract(int x, int y, std::optional<Real6> highlighted = std::nullopt);

// Starts the note that recalls what is to be expected of z-scores.
void RecallZScores();
