// The data matrix at the left of the screen.
#pragma once

#include "lessons/summation/tally03/exercises.h"
#include "platform/screen.h"

// Clears the window and draws the matrix under its name, in a frame that ends `frameDrop` pixels
// below the top of its last row. The pen is left ready for body text.
void DrawPairMatrix(const PairMatrix& matrix, int frameDrop = 20);

// Writes a row again in a colour; the first is 0.
void PaintRow(const PairMatrix& matrix, int row, Colour colour);

// Writes a column again in a colour; the first is 0.
void PaintColumn(const PairMatrix& matrix, int column, Colour colour);
