/*
 * Teaches r squared as shared area, on screens with a figure at the top, a dotted double rule
 * under it and commentary below. ClearFigure and StartCommentary replace one half at a time, so a
 * rule is drawn once for a run of screens and the calls in that run must pass the same height.
 * IntroduceTheCircles works through r = 0 and r = 0.8 with the lower rule. ShowMoreFigures then
 * takes 0.1, 0.5, 0.9 and 0.2 with the higher one, which leaves room for longer commentary.
 */
#include "lessons/correlation_further/linkup09/figures.h"

#include "lessons/correlation_further/linkup09/overlap_circles.h"
#include "lessons/correlation_further/shared/double_rule.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// With the centres at y = 50 the circles reach from y = 10 to y = 90, which keeps them above both
// rules.
constexpr int Radius = 40;

// The rules between figure and commentary, which stay while both are cleared.
constexpr int FirstRuleY = 164;
constexpr int SecondRuleY = 134;

void ClearFigure(int ruleY) {
  ClearArea(0, 0, LessonArea.x2, ruleY - 2);
}

void StartCommentary(int ruleY, int x, int y) {
  ReplaceTextFrom(ruleY + 4, x, y);
}

// The caller supplies both values, and nothing here checks that the second is the square of the
// first. The two notes stand at y = 10 and 25, and NoteRemainder adds the third at 40.
void NoteRAndItsSquare(const Piece& r, const Piece& square) {
  StartNote(White, 40, 10);
  WriteText("   r = ", r);
  StartNote(White, 40, 25);
  WriteText("  r", Sup("2"), " = ", square);
}

void NoteRemainder(const Piece& remainder) {
  StartNote(White, 40, 40);
  WriteText("1-r", Sup("2"), " = ", remainder);
}

void ShowSeparateCircles() {
  StartPage(30, 175);
  WriteLine("Let's draw some figures to illustrate");
  WriteLine("these concepts.");
  Pause(200);
  NewLine(2);
  WriteLine("Let the areas of the circles above");
  WriteLine("represent the variances of variables");
  WriteText("X and Y.");
  DrawDoubleRule(FirstRuleY, DottedLine);
  // An overlap of 0 sets each centre 1.1 radii, or 44 pixels, from the middle, which leaves a gap
  // of 8 pixels between the circles.
  DrawOverlapCircles(Radius, 0, OverlapLabels::Names);
  WaitForEnter();

  StartCommentary(FirstRuleY, 20, 192);
  WriteLine("We assume that both variables have");
  WriteLine("been standardized and so they both");
  WriteLine("have a variance of 1.");
  NewLine(1);
  WriteLine("Therefore, we can draw both circles");
  WriteText("the same size.");
  WaitForEnter();

  StartCommentary(FirstRuleY, 20, 192);
  WriteLine("The degree of overlap of the two");
  WriteLine("circles represents the degree of");
  WriteLine("relationship between the variables.");
  NewLine(1);
  WriteLine("In the example above, r", Sub("xy"), " = 0 and");
  WriteText("so there is no overlap at all.");
  WaitForEnter();
}

void ShowVarianceInCommon() {
  // The separate circles must go first, or the overlapping pair would be drawn across them.
  ClearFigure(FirstRuleY);
  StartCommentary(FirstRuleY, 20, 192);
  WriteLine("If the correlation between X and");
  WriteLine("Y is 0.8, we draw the two circles");
  WriteLine("such that the area of overlap is");
  WriteLine("(0.8)", Sup("2"), " = .64 = 64% of the area of");
  WriteText("each circle.");
  // For 64% the offset is 0.2867 radii, which rounds to 11 pixels, so the centres are at x = 309
  // and 331.
  DrawOverlapCircles(Radius, 64, OverlapLabels::NamesAndNote);
  NoteRAndItsSquare(".8", ".64");
  WaitForEnter();

  StartCommentary(FirstRuleY, 20, 210);
  WriteLine("In other words, X and Y have 64%");
  WriteText("of their variance in common.");
  WaitForEnter();
}

void NoteNonOverlap(int fromX, int toX, int noteX, const char* circle) {
  StartNote(White, noteX, 121);
  WriteLine("NON-OVERLAP:");
  WriteLine("36% OF THE AREA");
  WriteText(circle);
  DrawLine(fromX, OverlapMiddleY, toX, 126);
}

// Adds to the figure that ShowVarianceInCommon left on the screen, so it must run straight after
// it. The figure goes only at the end, with the whole window.
void ShowIndependentVariance() {
  NoteRemainder(".36");
  StartCommentary(FirstRuleY, 20, 192);
  WriteLine("1-r", Sup("2"), " = .36 = 36%");
  NewLine(1);
  WriteLine("The area of the non-overlapping");
  WriteLine("part of either circle is 36% of");
  WriteText("the total area of either circle.");
  // The overlap ends at x = 349 and circle Y at 371, so a line from 360 starts in the part that
  // belongs to Y alone. The next call mirrors this at 280 for circle X. Both starting points suit
  // the 64% figure and would need checking for another.
  NoteNonOverlap(OverlapMiddleX + Radius, 470, 478, "OF CIRCLE Y.");
  NoteNonOverlap(OverlapMiddleX - Radius, 158, 0, "OF CIRCLE X.");
  WaitForEnter();

  StartCommentary(FirstRuleY, 20, 192);
  WriteLine("In other words, 36% of the variance");
  WriteLine("of X is independent of Y.");
  NewLine(1);
  WriteLine("Likewise, 36% of the variance of Y");
  WriteText("is independent of X.");
  WaitForEnterAndClear();
}

void AnnounceMoreFigures() {
  StartPage(20, 175);
  WriteLine("Let's examine some more figures");
  WriteLine("to see the connection between r", Sup("2"));
  WriteText("and the variance in common.");
  WaitForEnterAndClear();
}

// Expects the rule at SecondRuleY to be there already. At the end it clears the figure but not the
// commentary, which the next StartCommentary replaces.
void ShowFigureFor(Real6 r) {
  // Rounding is needed because the product may fall just beside a whole number in floating point.
  // For r = 0.9 it gives 81, and the commentary then shows 100 - 81 = 19% as independent.
  const int percent = Round(100 * r * r);
  NoteRAndItsSquare(Real(r, 3, 1), Real(r * r, 4, 2));
  NoteRemainder(Real(1 - r * r, 4, 2));
  DrawOverlapCircles(Radius, percent, OverlapLabels::NamesAndNote);
  StartCommentary(SecondRuleY, 40, 155);
  WriteLine("The correlation, r", Sub("xy"), ", is ", Real(r, 3, 1), ".");
  NewLine(1);
  WriteLine("The variance in common is ", percent, "%.");
  NewLine(1);
  WriteLine(100 - percent, "% of the variance of X is");
  WriteLine("independent of Y.");
  NewLine(1);
  WriteLine(100 - percent, "% of the variance of Y is");
  WriteText("independent of X.");
  WaitForEnter();
  ClearFigure(SecondRuleY);
}

void InterpretAWeakCorrelation() {
  StartCommentary(SecondRuleY, 0, 210);
  WriteLine("In a recent study, a correlation between");
  WriteLine("self-concept and achievement was found");
  WriteText("to be 0.2 .");
  NoteRAndItsSquare(".2", ".04");
  DrawOverlapCircles(Radius, 4, OverlapLabels::NamesAndNote);
  // The circles leave the pen white and, after their note, the text size at 1, so this key needs a
  // colour of its own and comes out small.
  SetPenColor(Yellow);
  PlacePen(0, 85);
  WriteLine("X : SELF-CONCEPT");
  WriteText("Y : ACHIEVEMENT");
  WaitForEnter();

  StartCommentary(SecondRuleY, 0, 175);
  WriteLine("By itself, the correlation of 0.2 is");
  WriteText("difficult to interpret.");
  PlacePen(0, 218);
  WriteLine("However, when we realise that this");
  WriteLine("means that there is only 4% variance");
  WriteLine("in common between self-concept and");
  WriteLine("achievement, we see that this is not");
  WriteText("much of a relationship at all!");
  WaitForEnterAndClear();
}

}  // namespace

void IntroduceTheCircles() {
  ShowSeparateCircles();
  ShowVarianceInCommon();
  ShowIndependentVariance();
}

void ShowMoreFigures() {
  AnnounceMoreFigures();
  // Drawn after the announcement has been cleared away, and only once, since the figures that
  // follow leave it standing.
  DrawDoubleRule(SecondRuleY, DottedLine);
  for (const Real6 r : {0.1, 0.5, 0.9}) ShowFigureFor(r);
  InterpretAWeakCorrelation();
}
