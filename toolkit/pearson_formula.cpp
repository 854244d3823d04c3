/*
 * Draws the formula for r as a fraction in which each value is either a white symbol or, once
 * known, a yellow number. Small functions build the terms as pieces, and these are written only
 * when the numerator and denominator are laid out. The margin set after the equals sign places
 * both lines, and the root's recorded position places the bar.
 */
#include "toolkit/pearson_formula.h"

#include "toolkit/glyphs.h"
#include "toolkit/prose.h"

namespace {

void UseSymbolColour() {
  SetPenColor(White);
}

void UseKnownValueColour() {
  SetPenColor(Yellow);
}

void WriteSquaredMark() {
  WriteSuperscript("2");
}

Piece Term(int value, const Piece& symbol) {
  // Returns to white after a number, so that the signs and symbols behind it are not yellow.
  return value == 0 ? symbol : Joined({UseKnownValueColour, value, UseSymbolColour});
}

// A term that multiplies the one before it, which as a number needs a sign to say so.
Piece Factor(int value, const Piece& symbol) {
  // With n = 8 and a sum of 300 the product reads "8x300"; while the sum is 0, its symbol follows
  // the 8 directly.
  return Joined({value == 0 ? "" : "x", Term(value, symbol)});
}

Piece SumOf(const char* variable) {
  return Joined({WriteSummationSign, variable});
}

// What stands in one pair of square brackets.
Piece Spread(int n, const char* variable, int sumOfSquares, int squareOfSum) {
  // For n = 8, 160 and 900 this gives "8x160-900".
  return Joined({Term(n, "n"), Factor(sumOfSquares, Joined({SumOf(variable), WriteSquaredMark})),
                 "-", Term(squareOfSum, Joined({"(", SumOf(variable), ")", WriteSquaredMark}))});
}

}  // namespace

PearsonSums SumsOfScores(std::span<const int> x, std::span<const int> y) {
  // Empty spans leave every value 0, which the formula shows as symbols. y must be at least as
  // long as x, whose size sets the count.
  PearsonSums sums = {.n = static_cast<int>(x.size())};
  for (int i = 0; i < sums.n; ++i) {
    sums.sumXY += x[i] * y[i];
    sums.sumX += x[i];
    sums.sumY += y[i];
    sums.sumOfXSquared += x[i] * x[i];
    sums.sumOfYSquared += y[i] * y[i];
  }
  sums.squareOfSumX = sums.sumX * sums.sumX;
  sums.squareOfSumY = sums.sumY * sums.sumY;
  return sums;
}

void ShowPearsonFormula(const PearsonSums& sums, int x, int y, FormulaLabel label) {
  UseSymbolColour();
  SetTextSize(2);
  PlacePen(x, y);
  // Erasing still moves the pen past the label, so the equals sign stands in the same column
  // either way.
  SetDrawMode(label == FormulaLabel::Shown ? DrawOpaque : DrawErase);
  WriteText("r", Sub("xy"));
  SetDrawMode(DrawOpaque);
  WriteText(" =  ", MarginHere);

  // With characters 16 pixels high, y = 225 puts the numerator at 214 and the denominator at 239.
  const int numeratorY = y - CharHeight() / 2 - 3;
  const int denominatorY = y + CharHeight() / 2 + 6;
  // A number can be shorter than its symbol, and opaque text would not take away the longer bars.
  ClearArea(LeftMargin, numeratorY, LessonArea.x2, denominatorY + CharHeight());

  MovePen(LeftMargin, numeratorY);
  WriteText("     ", Term(sums.n, "n"), Factor(sums.sumXY, SumOf("XY")), " - ",
            Term(sums.sumX, SumOf("X")), Factor(sums.sumY, SumOf("Y")));

  MovePen(LeftMargin, denominatorY);
  WriteText(Root(" [", Spread(sums.n, "X", sums.sumOfXSquared, sums.squareOfSumX), "] [",
                 Spread(sums.n, "Y", sums.sumOfYSquared, sums.squareOfSumY), "] "));
  DrawBarOverRoot(4);
}

void DrawBarOverRoot(int pixels) {
  // Reads the root's start and the pen at its end, so nothing may be written in between. The bar
  // reaches 8 pixels beyond both.
  DrawLine(RootX - 8, RootY - pixels, GetX() + 8, RootY - pixels);
}
