// The computational formula for r, filled in value by value.
#pragma once

#include <span>

// A 0 stands for a value that is not yet found, and is shown as its symbol.
struct PearsonSums {
  int n = 0;
  int sumXY = 0;
  int sumX = 0;
  int sumY = 0;
  int sumOfXSquared = 0;
  int squareOfSumX = 0;
  int sumOfYSquared = 0;
  int squareOfSumY = 0;
};

// All eight values for pairs of whole scores.
PearsonSums SumsOfScores(std::span<const int> x, std::span<const int> y);

// A formula that continues the line above leaves out its "r".
enum class FormulaLabel { Shown, Erased };

// Draws the formula from (x, y) over an earlier one. It leaves the text opaque, white and size 2.
void ShowPearsonFormula(const PearsonSums& sums, int x, int y,
                        FormulaLabel label = FormulaLabel::Shown);

// Draws the bar of a fraction so many pixels above its denominator, the root just written.
void DrawBarOverRoot(int pixels);
