/*
 * Draws two full-window tables as hand-spaced text and then lays coloured lines over it: first the
 * kinds of data, then the coefficient for each pair of kinds. The text goes down from a fixed pen
 * position, and rules and marks follow at fixed coordinates, so a change to a line, a blank or a
 * starting position means moving the matching coordinates too. Both tables begin with a cleared
 * window and clear it again after Enter.
 */
#include "lessons/correlation_basics/linkup04/tables.h"

#include "toolkit/lesson_toolkit.h"

namespace {

void RuleAcross(Colour colour, std::initializer_list<int> rows) {
  SetPenColor(colour);
  for (const int y : rows) DrawLine(0, y, 639, y);
}

void RuleDown(Colour colour, std::initializer_list<int> columns, int top, int bottom) {
  SetPenColor(colour);
  for (const int x : columns) DrawLine(x, top, x, bottom);
}

// Four crossing strokes make a star centred on (x, y), with level and upright arms of 4 units and
// diagonals of 2 units each way.
void DrawCellMark(int x, int y) {
  DrawLine(x - 4, y, x + 4, y);
  DrawLine(x, y - 4, x, y + 4);
  DrawLine(x - 2, y - 2, x + 2, y + 2);
  DrawLine(x - 2, y + 2, x + 2, y - 2);
}

// The first four stars go into cells of the coefficient table, 14 units left of the cell's right
// rule and 8 below its top rule: the rules at x = 264 and y = 75 give (250, 83). The fifth stands
// beside the note below the table as its key, so the colour returns to normal before the note is
// written.
void MarkMakeshiftCoefficients() {
  SetPenColor(LightRed);
  DrawCellMark(250, 83);
  DrawCellMark(250, 113);
  DrawCellMark(410, 113);
  DrawCellMark(514, 143);
  DrawCellMark(33, 262);
  UseNormalColour();
  PlacePen(48, 260);
  WriteLine("In these cases, no completely appropriate coefficient");
  WriteText("exists. We have indicated the best available method.");
}

}  // namespace

void ShowDataTypes() {
  ClearWindow();
  StartNote(LightGrey, 0, 5);
  WriteLine(In(White, "DATA TYPE             DESCRIPTION"));
  NewLine(2);
  WriteLine("                   Data which can be scores as either 0 or 1.");
  WriteLine("Dichotomous        Examples: female(1) & male(0);");
  WriteLine("                             right(1) & wrong(0).");
  NewLine(2);
  WriteLine("Dichotomous        Data scored dichotomously, but which could produce");
  WriteLine("   with            an approximate Normal distribution of scores if a");
  WriteLine("underlying         more refined measurement were used. For example,");
  WriteLine("  Normal           above average IQ (1) & below average IQ (0).");
  NewLine(2);
  WriteLine("                   Data comprising n points which can be ranked");
  WriteLine("Ordinal            as 1,2,3,...,n. For example, the raw scores");
  WriteLine("                   of 178,39,95,59 can be ranked 1,4,2,3.");
  NewLine(2);
  WriteLine("                   A unit of measurement exists where differences between scores");
  WriteLine("Interval           reflect differences in the amount of the property being");
  WriteText("                   measured. Example: temperature in degrees Celsius.");
  // Adjacent coordinates merge into one thick rule, here from 24 to 26.
  RuleAcross(Yellow, {24, 25, 26});
  RuleAcross(White, {75, 135, 185, 235});
  RuleDown(Yellow, {119, 120, 121}, 0, 235);
  WaitForEnter();

  // The table stays in view: this text starts at 250, below the lowest rule at 235, and nothing is
  // cleared until Enter is pressed again.
  StartText(30, 250);
  WriteLine("The next table will indicate which");
  WriteLine("formula we could use depending on the");
  WriteText("type and nature of our data.");
  WaitForEnterAndClear();
}

void ShowCoefficientTable() {
  ClearWindow();
  StartNote(LightGrey, 0, 10);
  WriteLine(In(White, "                                 MEASUREMENT OF VARIABLE X"));
  NewLine(1);
  WriteLine(In(White, "MEASUREMENT OF"), "                     Dichotomous with");
  WriteLine(In(White, "VARIABLE Y"),
            "          Dichotomous    underlying Normal    Ordinal      Interval");
  NewLine(1);
  WriteLine("Dichotomous             phi");
  NewLine(1);
  WriteLine("Dichotomous with");
  WriteLine("underlying Normal       phi           tetrachoric");
  NewLine(1);
  WriteLine("Ordinal                 rank-          Cureton's         rank-");
  WriteLine("                     correlation     rank-biserial    correlation");
  NewLine(1);
  WriteLine("                       point-                            rank-       Pearson");
  WriteLine("Interval              biserial         biserial       correlation    product-");
  WriteLine("                                                                     moment");
  NewLine(2);
  WriteLine("Note: dichotomous => data scored in only 2 ways ( e.g., right or wrong)");
  WriteLine("      dichotomous with underlying Normal => also assumes an underlying Normal");
  WriteLine("                                           distribution of the scores.");
  WriteLine("      ordinal => data which can be ranked.");
  WriteText("      interval => a unit of measurement exists.");
  RuleAcross(Yellow, {55, 56});
  RuleAcross(White, {75, 105, 135, 175});
  RuleDown(Yellow, {148, 149}, 10, 175);
  // These rules start at 28, under the heading that spans the columns for X, while the yellow ones
  // start at 10 and set the row titles apart.
  RuleDown(White, {264, 424, 528, 639}, 28, 175);
  MarkMakeshiftCoefficients();
  WaitForEnterAndClear();
}
