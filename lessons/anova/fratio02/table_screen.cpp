/*
 * Draws the table of critical F-values, the framed figures of one test beside it and the start of
 * the text below. The table and the highlight both go through WriteEntry, which works out the
 * place from the degrees of freedom, so a highlight lands on the entry already there.
 * ShowTestFigures has to come before AddCriticalValue, which removes the bottom of its frame and
 * draws the frame again, longer.
 */
#include "lessons/anova/fratio02/table_screen.h"

#include "toolkit/lesson_toolkit.h"

namespace {

constexpr ScreenBox TableBox = {0, 0, 267, 185};
constexpr int HeadRuleY = 25;
constexpr int DividerX = 40;

constexpr ScreenBox FiguresFrame = {300, 3, 620, 141};
constexpr int FiguresX = 310;

int RowY(int denominatorDf) {
  return HeadRuleY + 10 * denominatorDf;
}

void WriteEntry(int numeratorDf, int denominatorDf, Colour colour) {
  // Column 1 starts at x 40 and column 4 at 40 + 56 * 3 = 208, short of the right edge at 267.
  PlacePen(DividerX + 56 * (numeratorDf - 1), RowY(denominatorDf));
  WriteText(In(colour, Real(CriticalF(numeratorDf, denominatorDf), 7, 2)));
}

void WriteHeads() {
  PlacePen(0, 2);
  WriteText(In(LightRed, " ", WriteAlpha, " ="));
  MovePen(GetX(), 0);
  WriteText(In(Yellow, "          df numerator"));
  PlacePen(0, 12);
  WriteText(In(LightRed, Real(TableAlpha, 4, 2)), In(LightCyan, "     1      2      3      4"));
}

void WriteRow(int denominatorDf) {
  // One character goes beside each row, and these 15 reach as far as row 15; a longer table would
  // need a longer string.
  const Text255 downTheEdge = "df denominator ";
  PlacePen(0, RowY(denominatorDf));
  WriteText(In(Yellow, Text255(downTheEdge[denominatorDf - 1])), In(Cyan, Int(denominatorDf, 3)));
  for (int numeratorDf = 1; numeratorDf <= MaxNumeratorDf; ++numeratorDf) {
    WriteEntry(numeratorDf, denominatorDf, White);
  }
}

void WriteRatio(const char* name, Real6 ratio) {
  WriteLine(name);
  WriteLine("     = ", FRatioText(ratio));
}

void DrawFiguresFrame(int bottom) {
  DrawFrame(FiguresFrame.x1, FiguresFrame.y1, FiguresFrame.x2, bottom, 0);
}

}  // namespace

// The quiz also uses this text as the pattern for a copied ratio, so the decimals here decide what
// it recognises.
Text255 FRatioText(Real6 ratio) {
  return RealToStr(ratio, 0, 2);
}

void ShowFTableExcerpt() {
  SetTextSize(1);
  WriteHeads();
  for (int denominatorDf = 1; denominatorDf <= MaxDenominatorDf; ++denominatorDf) {
    WriteRow(denominatorDf);
  }
  SetPenColor(White);
  DrawLine(TableBox.x1, HeadRuleY, TableBox.x2, HeadRuleY);
  DrawLine(DividerX, 2, DividerX, TableBox.y2);
  DrawLine(TableBox.x2, TableBox.y1, TableBox.x2, TableBox.y2);
  DrawLineTo(TableBox.x1, TableBox.y2);
}

void HighlightCriticalF(const FTest& test) {
  SetTextSize(1);
  WriteEntry(test.numeratorDf, test.denominatorDf, Yellow);
}

void ShowTestFigures(const FTest& test) {
  StartText(FiguresX, 10);
  SetPenColor(Yellow);
  WriteLine(WriteAlpha, "-level = 0.05");
  NewLine(1);
  WriteLine("df", Sub("BG"), " = ", test.numeratorDf, " = df(num.)");
  WriteLine("df", Sub("WG"), " = ", test.denominatorDf, " = df(den.)");
  NewLine(1);
  WriteRatio("Computed F-ratio", test.computed);
  DrawFiguresFrame(FiguresFrame.y2);
}

void AddCriticalValue(const FTest& test) {
  // Both y values are the same, so this wipes just the frame's bottom edge and leaves the figures
  // above it.
  ClearArea(FiguresFrame.x1, FiguresFrame.y2, FiguresFrame.x2, FiguresFrame.y2);
  StartText(FiguresX, FiguresFrame.y2 + 5);
  SetPenColor(Yellow);
  WriteRatio("Critical F-value", CriticalF(test));
  DrawFiguresFrame(GetY() + 4);
}

void StartCommentary() {
  ReplaceText(10, 200);
}
