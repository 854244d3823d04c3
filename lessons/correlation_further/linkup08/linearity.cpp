/*
 * Teaches that a low r can hide a curved relationship, and that eta-squared measures such a curve.
 * One arch-shaped random sample goes through the scatterplot, the r screen and the eta-squared
 * screen, so the numbers describe the points the student sees. That plot is drawn once and stays
 * while the commentary below it changes; the eta-squared screen clears it. After the conclusions,
 * four fixed example plots are drawn together and classified.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"
#include "toolkit/plot_label.h"
#include "toolkit/scatterplot.h"
#include "toolkit/textbook.h"

namespace {

// Shared by the screens that keep a plot above their text; each new commentary starts again from
// this height, so the plot has to end above it.
constexpr int CommentaryTop = 210;

// The colour of the letters that name the example plots.
constexpr Colour LetterColour = LightGreen;

// One small plot of the four: where its frame has its origin on the screen, the letter beside it,
// and its points in plot units rather than screen units.
struct ExamplePlot {
  ScreenPoint origin;
  const char* label;
  Points points;
};

// clang-format off
const ExamplePlot ExamplePlots[] = {
    {{90, 80}, " A ",
     {{0.1, 0.15}, {0.2, 0.2}, {0.2, 0.1}, {0.3, 0.3}, {0.4, 0.3}, {0.5, 0.4}, {0.6, 0.5},
      {0.7, 0.5}, {0.72, 0.6}, {0.8, 0.6}, {0.8, 0.7}, {0.9, 0.8}, {1, 0.8}, {1, 0.9},
      {1.1, 0.87}}},
    {{410, 80}, " B ",
     {{0.1, 1}, {0.2, 0.9}, {0.3, 0.8}, {0.4, 0.7}, {0.4, 0.8}, {0.5, 0.6}, {0.55, 0.5},
      {0.6, 0.4}, {0.7, 0.5}, {0.7, 0.35}, {0.8, 0.3}, {0.8, 0.4}, {0.9, 0.2}, {1, 0.1}}},
    {{90, 187}, " C ",
     {{0.1, 0.9}, {0.15, 0.75}, {0.2, 0.45}, {0.2, 0.8}, {0.2, 0.6}, {0.3, 0.5}, {0.3, 0.4},
      {0.3, 0.3}, {0.4, 0.2}, {0.5, 0.1}, {0.6, 0.1}, {0.75, 0.25}, {0.7, 0.2}, {0.8, 0.2},
      {0.8, 0.4}, {0.85, 0.3}, {0.9, 0.5}, {0.9, 0.7}, {1, 0.7}, {1, 0.8}, {1, 0.9}}},
    {{410, 187}, " D",
     {{0.1, 0.2}, {0.2, 0.6}, {0.3, 0.8}, {0.4, 0.4}, {0.4, 0.1}, {0.5, 0.25}, {0.5, 0.8},
      {0.6, 0.6}, {0.7, 0.1}, {0.8, 0.5}, {0.8, 0.85}, {0.9, 0.3}, {1, 0.7}}},
};
// clang-format on

void ExplainWhatNoCorrelationMayMean() {
  StartPage(30, 26);
  WriteLine("If we find that there is little");
  WriteLine("or no correlation between two");
  WriteLine("variables, it may be that");
  NewLine(1);
  WriteLine("    1) the variables are indeed");
  WriteLine("       uncorrelated,");
  NewLine(1);
  WriteLine("or  2) the variables are related");
  WriteLine("       in a non-linear fashion.");
  NewLine(1);
  WriteLine("In the latter case, the Pearson r", Sub("xy"));
  WriteLine("would not be an appropriate measure");
  WriteLine("of the degree of relationship between");
  WriteText("the two variables.");
  WaitForEnterAndClear();
}

// Sets up the frame for the arch. The axis names are hidden because this function writes its own:
// the vertical one as a column of letters left of the frame, the horizontal one below it. Both are
// placed in the unit ranges, so they have to be written before the ranges change at the end. The
// ranges left behind are the ones that the points are then plotted in: the arch peaks at about
// 0.447 and a point lies at most 0.1 above it, so 0.547 is the highest y and fits below 0.65.
void DrawAnxietyFrame() {
  DrawUnitScatterFrame(AxisNames::Hidden);
  SetTextSize(1);
  SetPenColor(LightCyan);
  PlotMoveTo(-0.1, 0.75);
  for (const char* letter : {"A", "c", "h", "i", "e", "v."}) WriteLine(letter);
  WriteLabel(0.38, -0.05, "Anxiety");
  // The arch is low, so it is stretched to fill the frame.
  SetPlotRanges(0, 1, 0, 0.65);
}

// Draws the plot that the next two functions talk about, and so ends by waiting without clearing.
void ShowAnxietyAndAchievement(const Points& sample) {
  StartPage(0, CommentaryTop);
  WriteLine("For example, the relationship between");
  WriteLine(In(LightCyan, "anxiety "), "and ", In(LightCyan, "achievement "), "might be");
  WriteText("represented by the scatterplot above.");
  // Has to come before the points, since it sets the ranges that place them.
  DrawAnxietyFrame();
  PlotPoints(sample, Yellow);
  WaitForEnter();

  ReplaceText(0, CommentaryTop);
  WriteLine("It is obvious that low achievement");
  WriteLine("coincides with both low and high");
  WriteLine("anxiety and that high achievement");
  WriteLine("coincides with a medium level of");
  WriteText("anxiety.");
  WaitForEnter();
}

// Replaces only the commentary; the scatterplot of the same sample is still above it. The r shown
// is computed from that sample and not written in, so it differs a little from run to run.
void ShowThatPearsonMissesIt(const Points& sample) {
  ReplaceText(0, CommentaryTop);
  WriteLine("If a procedure that assumes ", Underlined("linear"));
  WriteLine("correlation (e.g., Pearson correlation)");
  WriteLine("were calculated, it would indicate");
  WriteLine("little or no relationship. In this");
  WriteText("case, r", Sub("xy"), " = ", Coefficient(sample), ".");
  WaitForEnter();

  ReplaceTextFrom(CommentaryTop, 0, 245);
  WriteLine("A more appropriate ", Underlined("non-linear"), " method");
  WriteLine("would indicate a stronger relationship");
  WriteText("between the variables.");
  WaitForEnter();
}

// Sets r and eta-squared side by side for the same points. Here r comes out small because the rise
// and the fall of the arch cancel, while eta-squared stays high because the three points at each
// level of x lie close together compared with the height of the arch.
void ShowEtaSquared(const Points& sample) {
  ReplaceText(0, CommentaryTop);
  WriteLine("One such measure is eta-squared or ", WriteEta, Sup("2"), ".");
  WriteLine("In this example ,");
  NewLine(1);
  WriteText("  r", Sub("xy"), " = ", Coefficient(sample), " , whereas ", WriteEta,
            SubSup("y,x", "2"), " = ", In(ValueColour, Real(EtaSquared(sample), 4, 2)), ".");
  // Half the two seconds that a topic title gets, so that the values are seen before the reference
  // appears.
  Pause(100);
  PlacePen(340, 17);
  WriteLine("For details");
  WriteLine("about ", WriteEta, Sup("2"), ", see");
  WriteLine(TextbookAuthors, ",");
  WriteText("1970, pp 150-152");
  SetPenColor(LightRed);
  DrawFrame(330, 8, 606, 95, 0);
  WaitForEnterAndClear();
}

void ConcludeLinearity() {
  WriteConclusionsHeading(17);
  StartText(0, 113);
  WriteLine("Always check a scatterplot to assess");
  WriteLine("the degree of linearity before choosing");
  WriteLine("a calculation procedure.");
  NewLine(1);
  WriteLine("Let's look at a few scatterplots to");
  WriteText("see how this is done.");
  WaitForEnterAndClear();
}

// Sets the size and ranges of one small plot. It leaves the origin alone, so the caller has to set
// that first; the label and points that follow depend on what is set here.
void DrawSmallUnitFrame() {
  UseNormalColour();
  SetPlotExtents(0, 110, 78, 0);
  SetPlotRanges(0, 1, 0, 1);
  DrawAxes(1, 0, 1, 0);
}

void DrawFourExamplePlots() {
  // The origins form two columns, at 90 and 410, and two rows, at 80 and 187. Each plot is
  // finished before the next origin is set, because frame, label and points are all placed
  // relative to the current one.
  for (const ExamplePlot& plot : ExamplePlots) {
    SetPlotOrigin(plot.origin.x, plot.origin.y);
    DrawSmallUnitFrame();
    // The negative x puts the letter left of the vertical axis, about two thirds of the way up.
    WriteLabel(-0.3, 0.65, In(LetterColour, Sized(1, plot.label)));
    PlotPoints(plot.points, Yellow);
  }
}

void ClassifyFourExamplePlots() {
  DrawFourExamplePlots();
  StartText(0, 218);
  WriteLine("    Of the four plots above ...");
  NewLine(1);
  WriteLine(In(LetterColour, "A"), " & ", In(LetterColour, "B"), " exhibit linear relationships.");
  WriteLine(In(LetterColour, "C"), " exhibits a non-linear (curvilinear)");
  WriteLine("  relationship.");
  WriteText(In(LetterColour, "D"), " exhibits no relationship at all.");
  WaitForEnter();

  ReplaceTextFrom(CommentaryTop, 0, 236);
  WriteLine("So, to measure the relationship in");
  WriteText(In(LetterColour, "C"), " we would use ", WriteEta, Sup("2"), " rather than r.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentLinearity() {
  ShowTopicTitle(100, {"Linearity", "vs", "Non-linearity"});
  ExplainWhatNoCorrelationMayMean();
  // The sample functions do not seed, so this has to come before the sample is drawn.
  Randomize();
  const Points sample = RandomInvertedU();
  ShowAnxietyAndAchievement(sample);
  ShowThatPearsonMissesIt(sample);
  ShowEtaSquared(sample);
  ConcludeLinearity();
  ClassifyFourExamplePlots();
}
