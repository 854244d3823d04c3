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

// The blank clears the whole cell, of which the small exponent covers only a part.
void WriteSquaredMark() {
  WriteText(" ");
  MovePen(GetX() - CharWidth(), GetY());
  WriteSuperscript("2");
}

Piece Term(int value, const Piece& symbol) {
  return value == 0 ? symbol : Joined({UseKnownValueColour, value, UseSymbolColour});
}

// A term that multiplies the one before it, which as a number needs a sign to say so.
Piece Factor(int value, const Piece& symbol) {
  return Joined({value == 0 ? "" : "x", Term(value, symbol)});
}

Piece SumOf(const char* variable) {
  return Joined({WriteSummationSign, variable});
}

// What stands in one pair of square brackets.
Piece Spread(int n, const char* variable, int sumOfSquares, int squareOfSum) {
  return Joined({Term(n, "n"), Factor(sumOfSquares, Joined({SumOf(variable), WriteSquaredMark})),
                 "-", Term(squareOfSum, Joined({"(", SumOf(variable), ")", WriteSquaredMark}))});
}

}  // namespace

void ShowPearsonFormula(const PearsonSums& sums, int x, int y, FormulaLabel label) {
  UseSymbolColour();
  SetTextSize(2);
  PlacePen(x, y);
  SetDrawMode(label == FormulaLabel::Shown ? DrawOpaque : DrawErase);
  WriteText("r", Sub("xy"));
  SetDrawMode(DrawOpaque);
  WriteText(" =  ", MarginHere);

  MovePen(LeftMargin, y - CharHeight() / 2 - 3);
  WriteText("     ", Term(sums.n, "n"), Factor(sums.sumXY, SumOf("XY")), " - ",
            Term(sums.sumX, SumOf("X")), Factor(sums.sumY, SumOf("Y")), "     ");

  MovePen(LeftMargin, y + CharHeight() / 2 + 6);
  BeginRoot();
  WriteText(" [", Spread(sums.n, "X", sums.sumOfXSquared, sums.squareOfSumX), "] [",
            Spread(sums.n, "Y", sums.sumOfYSquared, sums.squareOfSumY), "] ");
  const int end = GetX();
  WriteText("      ");
  MovePen(end, GetY());
  EndRoot();
  DrawLine(RootX - 8, RootY - 4, end + 8, RootY - 4);
}
