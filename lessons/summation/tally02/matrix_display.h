// The matrix at the left of the screen, as symbols or as numbers.
#pragma once

#include "lessons/summation/tally02/matrix.h"
#include "toolkit/prose.h"

struct MatrixLayout {
  int left, top, columnStep;
};

// Under the heading TREATMENT.
inline constexpr MatrixLayout TreatmentLayout = {0, 52, 60};

// With room for a sum below each column and beside each row.
inline constexpr MatrixLayout ReviewLayout = {0, 10, 80};

// With room for the numbers of rows and columns.
inline constexpr MatrixLayout NumberedLayout = {40, 52, 60};

// The same, for entries of one digit.
inline constexpr MatrixLayout QuizLayout = {40, 35, 40};

// Throughout the lesson these colours mark the first and the second subscript.
inline constexpr Colour RowColour = LightGreen;
inline constexpr Colour ColumnColour = LightRed;

// The colours of the X of a cell and of its two subscripts.
struct CellColours {
  Colour x, i, j;
};

inline constexpr CellColours Plain = {White, White, White};
inline constexpr CellColours Highlighted = {LightCyan, LightCyan, LightCyan};
inline constexpr CellColours ColumnMarked = {White, White, ColumnColour};
inline constexpr CellColours BothMarked = {White, RowColour, ColumnColour};

// The left edge of column j.
int ColumnX(const MatrixLayout& layout, int j);

// The top of row i.
int RowY(const MatrixLayout& layout, int i);

// X with two subscripts, each part in its colour.
Piece DoubleSubscripted(const Text255& i, const Text255& j, const CellColours& colours);

// Draws X sub ij in its place.
void DrawDoubleSubscriptCell(const MatrixLayout& layout, int i, int j, const CellColours& colours);

// Draws the symbols of column j.
void DrawMatrixColumn(const MatrixLayout& layout, int j, const CellColours& colours);

// Draws the symbols of row i.
void DrawMatrixRow(const MatrixLayout& layout, int i, const CellColours& colours);

// Draws all the symbols in white.
void DrawSymbolMatrix(const MatrixLayout& layout);

// Writes the entries in place of whatever their cells held.
void DrawEntries(const MatrixLayout& layout, const Matrix& matrix, Colour colour);

// Draws the line between the matrix and the text.
void DrawDivider(int x);

// Clears all that is from x to the right, and starts body text at (x, y).
void StartCommentary(int x, int y);

// Draws a frame around some cells; in black, takes it away again.
void DrawCellFrame(const ScreenBox& box, Colour colour);
