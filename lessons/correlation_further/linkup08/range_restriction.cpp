/*
 * Shows that a correlation drops when only part of the range is looked at. A population with a set
 * correlation is drawn and the points above a cut are picked from it; both sets are made before
 * the first screen. The whole population is plotted, then the cut line and the picked points are
 * drawn over it, and last the two coefficients are compared. The plot stays up through these steps
 * and is cleared after the comparison.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"
#include "toolkit/plot_label.h"
#include "toolkit/scatterplot.h"

namespace {

constexpr int CommentaryTop = 218;

// Only those whose achievement is above the cut are in the restricted range.
constexpr Real6 Cut = 0.7;
// Ties together the line, the points beyond it, the word in the text and the restricted
// coefficient.
constexpr Colour RestrictedColour = LightCyan;

void DrawGradesFrame() {
  DrawUnitScatterFrame(AxisNames::Hidden);
  SetTextSize(1);
  SetPenColor(LightRed);
  WriteLabel(0.25, -0.08, "  ACHIEVEMENT");
  PlotMoveTo(0, 0.8);
  // The pen is first put at the axis in plot units, then moved 30 screen units left, so the column
  // of letters stands clear of the axis.
  PlacePen(GetX() - 30, GetY());
  // Going through a string_view leaves out the terminating zero; the blank between the words takes
  // a line of its own.
  for (const char letter : std::string_view("HS GRADES")) WriteLine(Text255(letter));
}

void ShowWholePopulation(const Points& population) {
  DrawGradesFrame();
  StartText(0, CommentaryTop);
  WriteLine("Assume that for all 19 year olds");
  WriteLine("in Scotland the correlation between");
  WriteLine("high school grades (at age 15) and");
  WriteText("achievement (at age 19) is 0.6.");
  PlotPoints(population, Yellow);
  WaitForEnter();

  ReplaceText(0, CommentaryTop);
  WriteLine("If only a restricted range of");
  WriteLine("achievement is considered (e.g.,");
  WriteLine("for university students) the");
  WriteText("correlation is likely to drop.");
  WaitForEnter();
}

void RestrictTheRange(const Points& restricted) {
  ReplaceText(0, CommentaryTop);
  WriteLine("Suppose we consider only those");
  WriteLine("people who have an achievement");
  WriteLine("score greater than that indicated");
  WriteText("by the ", In(RestrictedColour, "line "), "above.");
  SetPenColor(RestrictedColour);
  // A vertical line at x 0.7 that runs a little past the unit frame at both ends, so it stands out
  // as a boundary.
  PlotLine(Cut, -0.05, Cut, 1.05);
  Pause(100);
  // Drawn over the yellow points already there, at the same places, so the selected ones seem to
  // change colour. The pause before lets the line be noticed first.
  PlotPoints(restricted, RestrictedColour);
  WaitForEnter();
}

// The restricted value depends on the random sample; with fewer than two points beyond the cut a
// dash is shown in its place.
void CompareTheCorrelations(const Points& population, const Points& restricted) {
  ReplaceTextFrom(CommentaryTop, 0, 236);
  WriteLine("Unrestricted, the correlation is ", Coefficient(population), ".");
  NewLine(1);
  WriteLine("For the observations in this restricted");
  WriteText("range the correlation is ", Coefficient(restricted, RestrictedColour), ".");
  WaitForEnterAndClear();
}

void ConcludeRangeRestriction() {
  WriteConclusionsHeading(17);
  StartText(0, 113);
  WriteLine("By restricting the range of values");
  WriteLine("the correlation tends to be lower");
  WriteLine("than in the population.");
  NewLine(1);
  WriteLine("This problem is not uncommon in the");
  WriteLine("behavioural sciences and we need to");
  WriteLine("be very wary about for whom we are");
  WriteText("generalising.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentRangeRestriction() {
  ShowTopicTitle(90, {"Restriction", "of", "Range"});
  // The 0.6 has to agree with the figure written in the first commentary.
  const Points population = RandomSample(0.6, 50);
  // Achievement is on the x axis, which is the coordinate compared with the cut. A point at
  // exactly 0.7 stays out.
  const Points restricted = PointsBeyond(Cut, population);
  ShowWholePopulation(population);
  RestrictTheRange(restricted);
  CompareTheCorrelations(population, restricted);
  ConcludeRangeRestriction();
}
