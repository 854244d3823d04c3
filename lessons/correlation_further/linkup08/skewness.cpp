/*
 * Shows what skew looks like and why it limits r. The normal, positively skewed and negatively
 * skewed curves each get a screen of their own, then the two skewed ones are drawn together with
 * names and arrows. That last graph stays up through three commentaries about the limited range
 * and is cleared before the conclusions. There are no samples here: the curves come from the
 * toolkit and the figures in the text are fixed.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"
#include "toolkit/distribution_curves.h"
#include "toolkit/plot_label.h"

namespace {

// One place for the text under every graph here, used both for the first commentary and for
// replacing an earlier one.
void StartCommentary() {
  ReplaceText(40, 210);
}

void ShowNormalCurve() {
  DrawDistributionCurve(CurveShape::Bell, ScoreCurve);
  StartCommentary();
  WriteLine("If data are normally distributed");
  WriteLine("and are not skewed, the graph of");
  WriteLine("the corresponding distribution");
  WriteLine("of scores yields the familiar,");
  WriteText("symmetric ", Underlined("normal curve"), " above.");
  WaitForEnterAndClear();
}

// Refers back to the normal curve with its "However", so it has to follow that screen; the next
// one in turn speaks of "the previous graph".
void ShowPositiveSkew() {
  DrawDistributionCurve(CurveShape::PositivelySkewed, ScoreCurve);
  StartCommentary();
  WriteLine("However, it is possible that the");
  WriteLine("curve may not be symmetric but,");
  WriteLine("rather, ", Underlined("skewed"), ".");
  NewLine(1);
  WriteLine("The above graph indicates a set of");
  WriteText("data which is ", Underlined("positively"), " skewed.");
  WaitForEnterAndClear();
}

void ShowNegativeSkew() {
  DrawDistributionCurve(CurveShape::NegativelySkewed, ScoreCurve);
  StartCommentary();
  WriteLine("This graph is also asymmetrical");
  WriteLine("but unlike the previous graph,");
  WriteLine("this data set is ", Underlined("negatively"));
  WriteText("skewed.");
  WaitForEnterAndClear();
}

// The name stands right of the graph, with an arrow to (score, density).
void DrawNamedCurve(CurveShape shape, const char* name, Real6 score, Real6 density, Real6 head) {
  DrawDistributionCurve(shape, ScoreCurve);
  // The label and the arrow are given as score and density, so these ranges have to be in force
  // before either is placed.
  UseScoreRanges();
  SetPenColor(LightCyan);
  // The label starts at score 500, just right of the arrow's tail at 485, and is raised slightly
  // above the arrow's height: for a density of 0.008 it is written at 0.0085.
  WriteLabel(500, density + 0.0005, Sized(1, name));
  PlotArrow(485, density, score, density, head);
}

// Nothing is cleared between the two curves, so the second is laid over the first. The names are
// kept apart by their heights, 0.008 and 0.004. It ends without clearing because the explanation
// that follows is read beside this graph.
void ShowBothSkews() {
  DrawNamedCurve(CurveShape::PositivelySkewed, "POSITIVELY SKEWED", 95, 0.008, 0.025);
  DrawNamedCurve(CurveShape::NegativelySkewed, "NEGATIVELY SKEWED", 315, 0.004, 0.05);
  StartCommentary();
  WriteLine("Let's look at both of the skewed");
  WriteText("distributions on the same graph.");
  WaitForEnter();
}

// Three commentaries in turn under the same graph; only the last one clears the screen. The 0.6 in
// the second is repeated in the third, so the two have to be changed together.
void ExplainLimitedRange() {
  StartCommentary();
  WriteLine("If the data are skewed, then the");
  WriteLine("bounds of the correlation will not");
  WriteLine("be -1 to +1, but, rather, within");
  WriteText("a more limited range.");
  WaitForEnter();

  StartCommentary();
  WriteLine("For example, if one variable is");
  WriteLine("very positively skewed and the ");
  WriteLine("other is very negatively skewed,");
  WriteLine("the maximum possible value of r");
  WriteText("is about 0.6.");
  WaitForEnter();

  StartCommentary();
  WriteLine("So, even if the maximum possible");
  WriteLine("linear relationship between the");
  WriteLine("two variables exists, the value");
  WriteText("of r will be only 0.6.");
  WaitForEnterAndClear();
}

void ConcludeSkewness() {
  WriteConclusionsHeading(70);
  StartText(0, 175);
  WriteLine("Make sure that you graph your");
  WriteLine("data before interpreting the");
  WriteText("correlation coefficient.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentSkewness() {
  ShowTopicTitle(105, {"Effects", "of", "Skewness"});
  ShowNormalCurve();
  ShowPositiveSkew();
  ShowNegativeSkew();
  ShowBothSkews();
  ExplainLimitedRange();
  ConcludeSkewness();
}
