/*
 * Shows how two outlying points turn a correlation of none into a sizeable one. One random sample
 * is drawn and passed to both the plot and the comparison, so the coefficient printed belongs to
 * the points on the screen. The plot stays up while the text below it is replaced.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"
#include "toolkit/plot_label.h"
#include "toolkit/scatterplot.h"

namespace {

// An arrow from the right of the frame to (x, y), with a label behind its tail.
void PointAt(Real6 x, Real6 y, Real6 head, const char* label) {
  SetPenColor(LightCyan);
  PlotArrow(1.2, y, x, y, head);
  WriteLabel(1.3, y + 0.02, Sized(1, label));
}

void ShowExtremeScores(const Points& sample) {
  DrawUnitScatterFrame();
  StartText(30, 218);
  WriteLine("It is possible that there may be a");
  WriteText("few extreme scores in your data.");
  PlotPoints(sample, Yellow);
  PointAt(0.45, 0.2, 0.07, "MAJORITY OF SCORES");
  // The two extreme points are the last in the sample, and the arrow is aimed at the height midway
  // between them: for y of 0.72 and 0.88 it runs at 0.80. It needs a sample of at least two
  // points.
  PointAt(1, (sample[sample.size() - 2].y + sample.back().y) / 2, 0.2, "EXTREME SCORES");
  WaitForEnter();
}

void CompareWithAndWithoutThem(const Points& sample) {
  ReplaceText(0, 210);
  WriteLine("The correlation over ALL persons");
  WriteLine("is ", Coefficient(sample), ".");
  NewLine(1);
  WriteLine("However, when the extreme scores");
  WriteLine("are omitted the correlation is");
  // The figure is fixed text, not computed: it holds because the other twenty points are generated
  // with a correlation of zero.
  WriteText("then ", In(ValueColour, "0.0"), ".");
  WaitForEnterAndClear();
}

void ConcludeExtremeScores() {
  WriteConclusionsHeading(17);
  StartText(40, 113);
  WriteLine("Again, always check the scatter-");
  WriteLine("plot before interpretating the");
  WriteLine("correlation coefficient.");
  NewLine(1);
  WriteLine("Whether you should remove any");
  WriteLine("extreme points depends on your");
  WriteText("knowledge of the data.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentExtremeScores() {
  ShowTopicTitle(60, {"The", "Effects", "of", "Extreme", "Scores"});
  Randomize();
  const Points sample = RandomSampleWithExtremes();
  ShowExtremeScores(sample);
  CompareWithAndWithoutThem(sample);
  ConcludeExtremeScores();
}
