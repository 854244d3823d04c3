/*
 * Runs one random exercise on testing a correlation against a given value. The problem and an
 * equation with blanks stand above a rule, and the questions go below it. After each question the
 * right value is written over its blank, then z is worked out under the equation and the student
 * judges its significance. The position of the next blank passes from PoseTheProblem through each
 * FillIn, so the values must be filled in from left to right: n, the sample's z, the hypothesis's
 * z.
 */
#include <cmath>

#include "lessons/correlation_further/linkup10/examples.h"
#include "lessons/correlation_further/linkup10/figures.h"
#include "lessons/correlation_further/linkup10/questions.h"
#include "toolkit/lesson_toolkit.h"

namespace {

constexpr int Margin = 30;
constexpr int RuleY = 253;

// Returns where the first blank of the equation is.
ScreenPoint PoseTheProblem(const OneSampleExercise& exercise) {
  StartPage(Margin, 26);
  WriteLine("Suppose we wish to test");
  WriteText("H", Sub("0"), " : ", Rho("xy"), " = ", Real(exercise.hypothesis.r, 3, 1), ".");
  NewLine(2);
  WriteLine("From a sample of ", exercise.n, " we");
  WriteText("compute r", Sub("xy"), " = ", Real(exercise.sample.r, 3, 1), ".");
  NewLine(2);
  WriteLine("Thus our equation is :");
  NewLine(1);
  // Written in parts and not with the whole formula repeated, so that the pen can be read inside
  // the root, just before the first blank.
  WriteText("z = ", WriteOneSampleFormula, "= ", BeginRoot);
  const ScreenPoint blank = PenPosition();
  WriteText("__-3", EndRoot, "(_____-_____)");
  ShowZTableExtract(TableCorner.x, TableCorner.y);
  DrawRule(RuleY);
  StartText(Margin, FillInTop);
  WriteText("Let's fill in the blanks ...");
  WaitForEnter();
  return blank;
}

// Writes over a blank, and moves `blank` on to the next.
void FillIn(ScreenPoint& blank, const Piece& value) {
  StartText(blank.x, blank.y);
  // Opaque drawing lets the value cover the underscores. Normal drawing is restored at once for
  // the text that follows.
  SetDrawMode(DrawOpaque);
  WriteText(value);
  SetDrawMode(DrawNormal);
  // Only x moves on, as the blanks share one line. This works because a value is about as wide as
  // its blank: n always has two digits, from 28 to 84.
  blank.x = GetX();
}

void AskGetNobs(int n) {
  AskSampleSize(n, {.id = "GetNobs",
                    .symbol = "n",
                    .threeSubtracted = "No, this is (n-3).",
                    .unrecognized = "No, n = the sample size."});
}

// The second row is the one a student is likely to take by mistake, so the two calls pass the same
// rows in opposite order.
void AskGetZrZa(const char* label, const FisherRow& row, const FisherRow& other) {
  AskTableValue(row, other,
                {.id = "GetZrZa",
                 .symbol = Joined({"z", Sub(label)}),
                 .nameOfR = label,
                 .praise = "Right!",
                 .confused = "No, you are confusing the sample and population values."});
}

void ComputeZ(const OneSampleExercise& exercise, int equationY) {
  const Piece difference = Real(exercise.sample.z - exercise.hypothesis.z, 6, 3);
  // Clears the questions from the rule downwards but puts the pen back on the line of the
  // equation, so that the working continues beneath it.
  ReplaceTextFrom(RuleY, Margin, equationY);
  NewLine(2);
  // Rounding loses nothing, because n is a square plus 3. For n = 52 the line shows the root of 49
  // and then 7.
  WriteLine("  = ", Root(exercise.n - 3), "(", difference, ") = ", Round(std::sqrt(exercise.n - 3)),
            "(", difference, ")");
  PlacePenBelow(Margin, 12);
  WriteText("  = ", In(Yellow, Real(ZValue(exercise), 6, 3)));
  WaitForEnter();
}

}  // namespace

void RunOneSampleExample() {
  // Must come before the exercise is drawn, or the numbers would not depend on it.
  Randomize();
  const OneSampleExercise exercise = RandomOneSampleExercise();
  const auto& [sample, hypothesis, n] = exercise;
  ScreenPoint blank = PoseTheProblem(exercise);
  AskGetNobs(n);
  FillIn(blank, Joined({In(Yellow, Int(n, 2)), "-3"}));
  AskGetZrZa("r", sample, hypothesis);
  FillIn(blank, Joined({"(", In(Yellow, Real(sample.z, 5, 3))}));
  AskGetZrZa("a", hypothesis, sample);
  FillIn(blank, Joined({" - ", In(Yellow, Real(hypothesis.z, 5, 3)), ")"}));
  // FillIn has left y unchanged, so this is still the line of the equation.
  ComputeZ(exercise, blank.y);
  AskDecision(ZValue(exercise), Joined({Rho("xy"), " differs from ", Real(hypothesis.r, 4, 1)}),
              {"StatTst1", "Correct."}, {"StatTst2", "Right."});
  ClearWindow();
}
