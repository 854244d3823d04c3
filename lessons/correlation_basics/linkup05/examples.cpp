/*
 * Runs two kinds of example on freshly drawn scores: one worked out for the student and one in
 * which the student supplies the sums. Both go through StartExample, a short introduction,
 * TabulateNewScores, which plots the scores and returns their sums, and finally WorkOutR, which
 * turns the sums into r. The guided one puts eight questions in between and fills in the formula
 * as they are answered.
 */
#include "lessons/correlation_basics/linkup05/examples.h"

#include <cmath>

#include "lessons/correlation_basics/linkup05/example_scores.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/pearson_formula.h"
#include "toolkit/scatterplot.h"

namespace {

constexpr int TableX = 310;
constexpr int FormulaY = 225;
constexpr int PromptY = 300;
constexpr int WorkingY = 289;

void StartExample() {
  ClearWindow();
  Randomize();
  DrawUnitScatterFrame();
  StartText(30, 218);
}

// Score rows and the line of sums are both built here, so their columns keep the same widths.
Piece Columns(int x, int y, int xSquared, int ySquared, int product) {
  return Joined({Int(x, 4), Int(y, 6), Int(xSquared, 6), Int(ySquared, 6), Int(product, 5)});
}

void PlotAndListScores(const ExampleScores& scores) {
  for (int i = 0; i < PointsInExample; ++i) {
    const int x = scores.x[i];
    const int y = scores.y[i];
    // Scores run from 1 to 10, so dividing by 10.0 brings them to 0.1 to 1 inside the unit frame;
    // a whole 10 would cut 7 / 10 to 0.
    PlotMoveTo(x / 10.0, y / 10.0);
    MarkPointAvoidingOverlap();
    PlacePen(TableX, 30 + 14 * i);
    WriteText("      ", Columns(x, y, x * x, y * y, x * y));
    Pause(75);
  }
}

// Ends with the introduction cleared and the formula, in symbols, in its place.
PearsonSums TabulateNewScores() {
  const ExampleScores scores = RandomExampleScores();
  const PearsonSums sums = SumsOfScores(scores.x, scores.y);
  StartNote(LightCyan, TableX, 8);
  WriteText("         X     Y    X", Sup("2"), "    Y", Sup("2"), "   XY");
  DrawLine(GetX(), 25, 360, 25);
  PlotAndListScores(scores);
  DrawLine(330, GetY() + 16, GetX(), GetY() + 16);
  PlacePenBelow(330, 5);
  WriteText("Sums",
            Columns(sums.sumX, sums.sumY, sums.sumOfXSquared, sums.sumOfYSquared, sums.sumXY));
  NewLine(2);
  PlacePen(370, GetY());
  WriteText("(", sums.sumX, ")", Sup("2"), " = ", Int(sums.squareOfSumX, 4), "  (", sums.sumY, ")",
            Sup("2"), " = ", Int(sums.squareOfSumY, 4));
  WaitForEnter();

  // The introduction began at 218, so clearing from 210 removes it and leaves the plot and table.
  ClearFrom(0, 210);
  ShowPearsonFormula({}, 0, FormulaY);
  return sums;
}

// The steps of the working stand side by side; each leaves the pen where the next one starts.
void WriteStepOverRoot(const Piece& numerator, const Piece& radicand) {
  // The pen goes on from the end of the root, so the numerator must not be the wider of the two,
  // or the next step would run into it.
  const int left = GetX();
  MovePen(left, WorkingY - 7);
  WriteText(numerator);
  MovePen(left, WorkingY + 10);
  WriteText(Root(radicand));
  DrawBarOverRoot(4);
  MovePen(GetX(), WorkingY);
  Pause(200);
}

void WriteQuotientStep(int numerator, Real6 denominator) {
  const int left = GetX();
  MovePen(left, WorkingY - 7);
  WriteText(Int(numerator, 5));
  MovePen(left, WorkingY + 7);
  WriteText(Real(denominator, 6, 2));
  DrawLine(left - 4, WorkingY + 4, GetX() + 4, WorkingY + 4);
  MovePen(GetX(), WorkingY);
  Pause(200);
}

// Works from the formula with its numbers, in the caller's form, down to r.
void WorkOutR(const PearsonSums& sums, const Piece& numerator, const Piece& radicand) {
  const int crossProducts = sums.n * sums.sumXY - sums.sumX * sums.sumY;
  const int spreadX = sums.n * sums.sumOfXSquared - sums.squareOfSumX;
  const int spreadY = sums.n * sums.sumOfYSquared - sums.squareOfSumY;
  // With 8 scores from 1 to 10 a spread is at most 8 x 404 - 44 x 44 = 1296, so the product fits
  // an int. Both spreads must be above 0, since r is divided by this root. Cross products of 480
  // with spreads of 400 and 900 give 480 / 600 = 0.80.
  const Real6 root = std::sqrt(spreadX * spreadY);
  StartNote(White, 0, WorkingY);
  WriteText(" =  ");
  WriteStepOverRoot(Joined({"        ", numerator}), radicand);
  WriteText("   =  ");
  WriteStepOverRoot(Int(crossProducts, 5), Joined({spreadX, "x", spreadY}));
  WriteText("  =  ");
  WriteQuotientStep(crossProducts, root);
  WriteText(" =  ");
  StartText(GetX(), WorkingY - 4);
  WriteText(In(LightCyan, Real(crossProducts / root, 5, 2)));
}

// The member pointer serves twice: it reads the right answer from the full sums, and later stores
// it in the partly filled ones. The correction joins beforeValue, the value and afterValue, as in
// "No. The square of 44 is 1936."
struct TrialQuestion {
  const char* id;
  int PearsonSums::*value;
  Piece symbol;
  const char* praise;
  Text255 beforeValue;  // in the correction
  const char* afterValue = ".";
};

std::vector<TrialQuestion> TrialQuestionsOn(const PearsonSums& sums) {
  const auto sum = [](auto... terms) { return Joined({WriteSummationSign, terms...}); };
  const auto squareOf = [](int value) { return "No. The square of " + IntToText(value) + " is "; };
  return {
      {"TrialQ1", &PearsonSums::n, "n", "Right!", "No. There are ", " observations."},
      {"TrialQ2", &PearsonSums::sumXY, sum("XY"), "Correct!", "No. The sum of all XY terms = "},
      {"TrialQ3", &PearsonSums::sumX, sum("X"), "Good!", "No. The sum of all X terms is "},
      {"TrialQ4", &PearsonSums::sumY, sum("Y"), "Right!", "No. The sum of all Y terms is "},
      {"TrialQ5", &PearsonSums::sumOfXSquared, sum("X", Sup("2")), "Well done!",
       "No. The sum of X-squares is "},
      {"TrialQ6", &PearsonSums::squareOfSumX, Joined({"(", sum("X)", Sup("2"))}), "Very good!",
       squareOf(sums.sumX)},
      {"TrialQ7", &PearsonSums::sumOfYSquared, sum("Y", Sup("2")), "Good.",
       "No. The sum of Y-squares is "},
      {"TrialQ8", &PearsonSums::squareOfSumY, Joined({"(", sum("Y)", Sup("2"))}), "Very good!",
       squareOf(sums.sumY)},
  };
}

void AskTrialQuestion(const TrialQuestion& question, int value) {
  StartText(0, PromptY);
  WriteText("What is the value of ", question.symbol, " ? ");
  SetFeedbackPosition(0, 320);
  Ask({.id = question.id,
       .tries = 1,
       .right = {IntToText(value), question.praise},
       .unrecognized = question.beforeValue + IntToText(value) + question.afterValue});
  // This takes away the question and the feedback at 320, and leaves the formula at 225 in place.
  ClearFrom(0, PromptY);
}

}  // namespace

void RunWorkedExample() {
  StartExample();
  WriteLine("We will generate 8 points on the above");
  WriteLine("scatter-plot and compute the resulting");
  WriteLine("Pearson product-moment correlation");
  WriteText("coefficient r", Sub("xy"), ".");
  const PearsonSums sums = TabulateNewScores();
  WaitForEnter();

  // The factors go in unmultiplied here, as in 8x250 - 40x45, whereas RunGuidedExample hands over
  // the products, 2000 - 1800. WorkOutR computes r from sums alone, so both forms are just for
  // display and have to agree with it.
  WorkOutR(sums, Joined({sums.n, "x", sums.sumXY, " - ", sums.sumX, "x", sums.sumY}),
           Joined({"[", sums.n, "x", sums.sumOfXSquared, " - ", sums.squareOfSumX, "] [", sums.n,
                   "x", sums.sumOfYSquared, " - ", sums.squareOfSumY, "]"}));
  WaitForEnter();
}

void RunGuidedExample(Occasion occasion) {
  SetJudging(ExactSpelling);
  StartExample();
  if (occasion == Occasion::First) {
    WriteLine("We will again generate 8 points on the");
    WriteLine("scatter-plot. This time you will be");
    WriteText("asked to help compute r", Sub("xy"), ".");
  } else {
    WriteLine("Here is another set of 8 points.");
    WriteLine("Again you will be asked to help");
    WriteText("compute r", Sub("xy"), ".");
  }
  const PearsonSums sums = TabulateNewScores();

  PearsonSums found;
  for (const TrialQuestion& question : TrialQuestionsOn(sums)) {
    AskTrialQuestion(question, sums.*question.value);
    // The value is taken from sums whatever the student answered, so a wrong answer doesn't spoil
    // the formula, which is complete after the last question.
    found.*question.value = sums.*question.value;
    ShowPearsonFormula(found, 0, FormulaY);
  }

  WorkOutR(sums, Joined({sums.n * sums.sumXY, " - ", sums.sumX * sums.sumY}),
           Joined({"[", sums.n * sums.sumOfXSquared, " - ", sums.squareOfSumX, "] [",
                   sums.n * sums.sumOfYSquared, " - ", sums.squareOfSumY, "]"}));
  WaitForEnterAndClear();
}
