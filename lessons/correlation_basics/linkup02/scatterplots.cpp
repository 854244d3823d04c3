/*
 * Teaches how to read scatterplots by keeping a frame in the upper part of the window and changing
 * only what is in it and the text below. A screen clears the points and the note beside them,
 * plots either a random sample or a perfect row, and comments on it in steps, each ended by the
 * Enter key. Samples go through the toolkit's shared TargetCorrelation, SampleX and SampleY, so a
 * new sample replaces the one before. What is needed later, such as the first sample's r, is
 * passed on as a value.
 */
#include "lessons/correlation_basics/linkup02/scatterplots.h"

#include <array>

#include "toolkit/lesson_toolkit.h"
#include "toolkit/random_ranges.h"
#include "toolkit/samples.h"
#include "toolkit/scatterplot.h"

namespace {

// The row that divides the plot from the text. Everything that replaces the commentary clears from
// here down, so the axes above are left alone.
constexpr int CommentaryTop = 210;
constexpr int PointCount = 40;
constexpr int PointsInRow = 18;

// The arrow ends about 0.01 away from the point, so that its head does not cover the mark it
// shows. All positions are in the units of the plot, and the sign of the offset is chosen by hand
// for each corner.
struct CornerPoint {
  WorldPoint point;
  const char* onX;
  const char* onY;
  WorldPoint arrowEnd;
  Real6 arrowHead;
};

constexpr CornerPoint CornerPoints[] = {
    {{0.1, 0.9}, "a LOW score on X and", "a HIGH score on Y.", {0.11, 0.90}, 0.03},
    {{0.1, 0.1}, "a LOW score on X and", "a LOW score on Y.", {0.11, 0.10}, 0.03},
    {{0.9, 0.1}, "a HIGH score on X and", "a LOW score on Y.", {0.91, 0.11}, 0.05},
    {{0.9, 0.9}, "a HIGH score on X and", "a HIGH score on Y.", {0.91, 0.89}, 0.05},
};

enum class Slope { Up, Down };

// Takes the note beside the plot too, and leaves the axes.
void ClearPlot() {
  // The corner lies just inside the axes, a hundredth away from each, so clearing up to it spares
  // the lines themselves. Going right as far as 638 takes in the notes, which start beyond x = 1.
  const ScreenPoint corner = WorldToScreen(0.01, 0.01);
  ClearArea(corner.x, 0, 638, corner.y);
}

// The row given only places the text. The clearing starts at CommentaryTop whatever the value, so
// a short comment can begin lower without leaving parts of a longer one above it.
void StartCommentary(int y) {
  ReplaceTextFrom(CommentaryTop, 40, y);
}

void StartNoteBesidePlot(WorldPoint anchor = {1.2, 0.8}) {
  const ScreenPoint corner = WorldToScreen(anchor.x, anchor.y);
  StartNote(LightCyan, corner.x, corner.y);
}

// Returns the r that the sample has.
Real6 PlotNewSample(Real6 target, int size) {
  // The target has to be set before the sample is generated, because the generator takes only a
  // size. The r returned is computed from the points themselves and can differ from the target,
  // which is used only if PearsonR has no value to give.
  TargetCorrelation = target;
  GenerateCorrelatedSample(size);
  PlotSample(MarkPointYellow);
  return PearsonR(SampleX, SampleY).value_or(target);
}

WorldPoint OnDiagonal(Slope slope, Real6 x) {
  return {x, slope == Slope::Up ? x : 1 - x};
}

// Counted from 1.
WorldPoint RowPoint(Slope slope, int k) {
  return OnDiagonal(slope, 0.05 * k);
}

void PlotPerfectRow(Slope slope) {
  for (int k = 1; k <= PointsInRow; ++k) PlotPoint(RowPoint(slope, k), Yellow);
}

// From point to point, so that rounding to pixels cannot make the line miss one.
void DrawLineThroughRow(Slope slope) {
  // The line begins a little before the first point, at 0.03 against 0.05, so that it is seen to
  // run through that point too. It ends on the last one, at x = 0.9.
  const WorldPoint start = OnDiagonal(slope, 0.03);
  PlotMoveTo(start.x, start.y);
  for (int k = 1; k <= PointsInRow; ++k) PlotLineTo(RowPoint(slope, k).x, RowPoint(slope, k).y);
}

// Returns the sample's r.
Real6 ShowStrongPositive() {
  StartCommentary(227);
  WriteLine("The first scatterplot is of people");
  WriteLine("who, if they score low on X, also");
  WriteLine("tend to score low on Y and, if");
  WriteLine("they score high on X, also tend to");
  WriteText("score high on Y.");
  WaitForEnter();

  // This r is handed back for RecallFirstSample, which quotes it after the perfect row has taken
  // the sample's place on the screen.
  const Real6 r = PlotNewSample(0.8, 30);
  StartNoteBesidePlot();
  WriteLine("The relationship between the X and Y");
  WriteLine("scores is generally \"similar\".");
  NewLine(1);
  WriteLine("That is,  LOW on X and LOW on Y");
  WriteText("     or   HIGH on X and HIGH on Y.");
  WaitForEnter();

  StartCommentary(236);
  WriteLine("Here we have a ", In(Yellow, "strong positive"));
  WriteLine("correlation between the scores on");
  WriteLine("the 2 variables. However, it is not");
  WriteText("a ", Underlined("perfect"), " relationship.");
  WaitForEnter();
  return r;
}

void ShowPerfectPositive() {
  ClearPlot();
  StartCommentary(236);
  WriteLine("If we had a perfect relationship");
  WriteText("we'd get this type of scatterplot.");
  Pause(150);
  PlotPerfectRow(Slope::Up);
  StartNoteBesidePlot();
  WriteLine("We can draw a straight line");
  WriteText("through these points.");
  WaitForEnter();

  DrawLineThroughRow(Slope::Up);
  PlotPoint(RowPoint(Slope::Up, PointsInRow), Yellow);
  Pause(50);
  StartCommentary(236);
  WriteLine("So, when a line can be drawn");
  WriteLine("through all the points with no");
  WriteLine("deviations, we have a perfect");
  WriteText("correlation, i.e., ", In(Yellow, "1.0"), ".");
  WaitForEnter();
}

void RecallFirstSample(Real6 r) {
  StartCommentary(227);
  WriteLine("Our first scatterplot had some");
  WriteLine("deviations, so its correlation was");
  WriteLine("not 1.0. But it did show a strong");
  WriteLine("positive relationship and, in");
  WriteText("fact, the correlation was ", In(Yellow, Real(r, 4, 2)), ".");
  WaitForEnter();
}

void ShowStrongNegative() {
  ClearPlot();
  StartCommentary(236);
  WriteLine("Let's see what kind of scatterplot");
  WriteLine("results from X and Y having a");
  WriteText(Underlined("negative"), " correlation.");
  WaitForEnter();

  const Real6 r = PlotNewSample(-0.8, PointCount);
  StartNoteBesidePlot();
  WriteLine("The relationship between the X and Y");
  WriteLine("scores is generally \"opposite\".");
  NewLine(1);
  WriteLine("That is,  LOW on X and HIGH on Y");
  WriteText("     or   HIGH on X and LOW on Y.");
  WaitForEnter();

  StartCommentary(227);
  WriteLine("Here we see a ", In(Yellow, "strong negative"));
  WriteLine("relationship. The actual value");
  WriteLine("of the correlation coefficient");
  WriteText("is ", In(Yellow, Real(r, 4, 2)), ".");
  WaitForEnter();
}

void ShowPerfectNegative() {
  ClearPlot();
  StartCommentary(236);
  WriteLine("A perfect negative correlation");
  WriteLine("will produce this kind of");
  WriteText("scatterplot.");
  Pause(100);
  PlotPerfectRow(Slope::Down);
  StartNoteBesidePlot();
  WriteLine("Again, we can draw a straight");
  WriteText("line through these points.");
  WaitForEnter();

  DrawLineThroughRow(Slope::Down);
  // The row is plotted again so that the marks lie on top of the line just drawn through them.
  PlotPerfectRow(Slope::Down);
  Pause(50);
  StartCommentary(236);
  WriteLine("Notice how this line slopes ", In(LightCyan, "down"));
  WriteLine("to the right. When we had a perfect");
  WriteLine("positive correlation, the slope");
  WriteText("was ", In(LightCyan, "up"), " to the right.");
  WaitForEnter();
}

// Makes a new set for every round, ordered from strong positive to strong negative. The first two
// ranges share 0.75 to 0.8, so the second example may now and then be as strong as the first.
std::array<Real6, 5> RandomExampleTargets() {
  return {RandomRealBetween(0.75, 0.95), RandomRealBetween(0.6, 0.8), RandomRealBetween(-0.4, 0.4),
          RandomRealBetween(-0.6, -0.4), RandomRealBetween(-0.95, -0.75)};
}

// The text quotes the target the sample was generated for, and the plot stays in view until the
// next example or the question about more.
void ShowExample(Real6 target) {
  ClearPlot();
  PlotNewSample(target, PointCount);
  StartCommentary(236);
  WriteLine("The above scatterplot indicates");
  WriteText("a correlation of ", In(Yellow, Real(target, 4, 2)), ".");
  WaitForEnter();
}

// Clears the commentary only down to row 280, so the plot of the last example remains above the
// question. The reminder to answer yes or no is written at row 297, outside that area, and is not
// wiped when the question is written again.
bool WantsMoreExamples() {
  const auto prompt = [] {
    ClearArea(0, CommentaryTop, 638, 280);
    StartText(40, 236);
    WriteLine("Would you like to see");
    WriteText("some more ? ");
  };
  const auto refuse = [] {
    PlacePen(40, 297);
    WriteText("Please answer \"YES\" or \"NO\".");
  };
  return AskUntilYesOrNo(prompt, refuse);
}

}  // namespace

void ShowHowPointsAreRead() {
  StartPage(40, 245);
  WriteLine("Let's look at some scatterplots");
  WriteText("between 2 variables, X and Y.");
  Pause(100);
  DrawUnitScatterFrame();
  PlacePen(40, 290);
  WriteLine("First, recall how points are");
  WriteText("plotted on a graph.");
  Pause(100);
  for (const CornerPoint& corner : CornerPoints) {
    PlotPoint(corner.point, Yellow);
    StartNoteBesidePlot({1.3, 0.6});
    WriteLine("This point represents");
    WriteLine(corner.onX);
    WriteText(corner.onY);
    PlotArrow(1.25, 0.58, corner.arrowEnd.x, corner.arrowEnd.y, corner.arrowHead);
    WaitForEnter();
    // Each point is removed together with its note and arrow before the next appears. After the
    // last corner this leaves bare axes for ShowPositiveCorrelation.
    ClearPlot();
  }
}

void ShowPositiveCorrelation() {
  const Real6 r = ShowStrongPositive();
  ShowPerfectPositive();
  RecallFirstSample(r);
}

void ShowNegativeCorrelation() {
  ShowStrongNegative();
  ShowPerfectNegative();
}

void ShowZeroCorrelation() {
  ClearPlot();
  StartCommentary(236);
  WriteLine("When there is ", Underlined("no"), " correlation");
  WriteLine("between the 2 variables, the");
  WriteLine("scatterplot does not form a");
  WriteText("regular pattern.");
  const Real6 r = PlotNewSample(0, PointCount);
  StartNoteBesidePlot();
  WriteLine("These points appear in");
  WriteLine("a random fashion.");
  NewLine(1);
  WriteLine("In fact, the correlation");
  // One decimal is enough here and hides the small chance correlation of a sample: an r of 0.03
  // reads as 0.0.
  WriteText("coefficient is ", In(Yellow, Real(r, 3, 1)), ".");
  WaitForEnter();

  StartCommentary(227);
  WriteLine("In this case, knowing a person's");
  WriteLine("score on one variable gives us no");
  WriteLine("information about that person's");
  WriteText("score on the other variable.");
  WaitForEnterAndClear();
}

// Draws the frame once for all rounds, as ShowExample clears only what is inside it. The question
// comes after the examples, so at least five are shown.
void ShowRandomExamples() {
  DrawUnitScatterFrame();
  do {
    for (const Real6 target : RandomExampleTargets()) ShowExample(target);
  } while (WantsMoreExamples());
  Pause(50);
}
