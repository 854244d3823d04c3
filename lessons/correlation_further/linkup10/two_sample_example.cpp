/*
 * Runs one random exercise on the difference between two correlations, from the problem to the
 * decision. The problem stays on screen while the learner looks up both z values and gives both
 * sample sizes, and the answers collect in a column at the right. A Layout passed by reference
 * carries the next free height of that column, so PoseTheProblem must come before the questions.
 * The worked fraction then takes the place of the questions, and the decision gets a cleared
 * window.
 */
#include "lessons/correlation_further/linkup10/examples.h"
#include "lessons/correlation_further/linkup10/figures.h"
#include "lessons/correlation_further/linkup10/questions.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// This is 9 pixels above FillInTop, so a new question leaves the rule standing.
constexpr int RuleY = 262;

struct Layout {
  ScreenPoint fraction;
  int nextAnswerY;
};

Layout PoseTheProblem(const TwoSampleExercise& exercise) {
  StartPage(10, 0);
  WriteLine("Suppose we wish to test");
  WriteText("    H", Sub("0"), " : ", Rho("1"), " = ", Rho("2"));
  NewLine(2);
  WriteLine("From one sample of ", exercise.n1);
  WriteLine("we compute r", Sub("1"), " = ", Real(exercise.first.r, 3, 1), ".");
  NewLine(1);
  // Read here because the lines on the second sample move the pen further down.
  const int firstAnswerY = GetY() + 30;
  WriteLine("From another sample of ", exercise.n2);
  WriteLine("we compute r", Sub("2"), " = ", Real(exercise.second.r, 3, 1), ".");
  NewLine(2);
  const ScreenPoint fraction = ShowTwoSampleFormula();
  DrawRule(RuleY);
  return {fraction, firstAnswerY};
}

void ListAnswer(Layout& layout, const Piece& answer) {
  StartText(460, layout.nextAnswerY);
  WriteText(In(Yellow, answer));
  // The four answers of an exercise land 0, 20, 40 and 60 pixels below the first height.
  layout.nextAnswerY += 20;
}

void AskGetZ1Z2(const char* label, const FisherRow& row, const FisherRow& other, Layout& layout) {
  AskTableValue(row, other,
                {.id = "GetZ1Z2",
                 .symbol = ZOfSample(label),
                 .nameOfR = "r",
                 .praise = "Yes!",
                 .confused = "No, you are confusing the sample 1 and sample 2."});
  ListAnswer(layout, Joined({ZOfSample(label), "=", Real(row.z, 5, 3)}));
}

void AskGetN1N2(const char* label, int n, Layout& layout) {
  const Piece symbol = Joined({"n", Sub(label)});
  AskSampleSize(n, {.id = "GetN1N2",
                    .symbol = symbol,
                    .threeSubtracted = "No, you have subtracted 3.",
                    .unrecognized = "No, we want the size of sample " + Text255(label) + "."});
  // The list shows n - 3 and not the answer itself, since that is what the formula uses: 28 is
  // listed as 25.
  ListAnswer(layout, Joined({symbol, "-3=", n - 3}));
}

void ComputeZ(const TwoSampleExercise& exercise, ScreenPoint fraction) {
  const Real6 z1 = exercise.first.z;
  const Real6 z2 = exercise.second.z;
  const Real6 variance1 = VarianceOfZ(exercise.n1);
  const Real6 variance2 = VarianceOfZ(exercise.n2);
  ReplaceTextFrom(RuleY, 0, fraction.y + 7);
  NewLine(4);
  WriteText("  = ");
  MovePen(fraction.x, GetY());
  WriteFractionOverRoot(Joined({" ", Real(z1, 5, 3), " - ", Real(z2, 5, 3)}), 8,
                        Joined({Real(variance1, 5, 3), " + ", Real(variance2, 5, 3)}));
  PlacePenBelow(0, 7);
  NewLine(3);
  // ZValue works from the exercise and not from the rounded figures on screen. With .693, .424, 28
  // and 39 it gives 1.033, while .269 over the root of .068 gives 1.032.
  WriteText("  = ", Real(z1 - z2, 6, 3), " / ", Root(Real(variance1 + variance2, 5, 3)), "  = ",
            In(Yellow, Real(ZValue(exercise), 6, 3)));
  WaitForEnter();
}

}  // namespace

void RunTwoSampleExample() {
  Randomize();
  const TwoSampleExercise exercise = RandomTwoSampleExercise();
  Layout layout = PoseTheProblem(exercise);
  AskGetZ1Z2("1", exercise.first, exercise.second, layout);
  // The rows change places, so that the z of sample 1 is now the mix-up to catch.
  AskGetZ1Z2("2", exercise.second, exercise.first, layout);
  ShowZTableExtract(TableCorner.x, TableCorner.y);
  AskGetN1N2("1", exercise.n1, layout);
  AskGetN1N2("2", exercise.n2, layout);
  ComputeZ(exercise, layout.fraction);
  AskDecision(ZValue(exercise), Joined({Rho("1"), " differs from ", Rho("2")}),
              {"StatTst3", "Good!"}, {"StatTst4", "Well Done!"});
  ClearWindow();
}
