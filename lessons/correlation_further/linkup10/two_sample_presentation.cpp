/*
 * Teaches the test of a difference between two correlations through one worked example, from the
 * hypothesis to the decision. The pages share BoysAndGirls, but only some of the figures they show
 * are computed from it; the rest are written out in the text. The order is fixed, since later
 * pages refer back to the question and to the z value of earlier ones.
 */
#include <cmath>

#include "lessons/correlation_further/linkup10/exercises.h"
#include "lessons/correlation_further/linkup10/figures.h"
#include "lessons/correlation_further/linkup10/presentations.h"
#include "toolkit/distribution_curves.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// The rows hold r = .6 and r = .4. A change here must also be made in the strings that spell out
// .6, .4, 28, 39, .693, .424 and the conclusion.
constexpr TwoSampleExercise BoysAndGirls = {FisherZTable[3], FisherZTable[2], 28, 39};

void NameTheSecondPart() {
  StartPage(0, 52);
  WriteText("Now let's do part (b) -");
  NewLine(2);
  SetPenColor(Yellow);
  WriteLine("(b) testing the hypothesis that two");
  WriteLine("    correlation coefficients differ");
  WriteText("    from each other.");
  NewLine(2);
  UseNormalColour();
  WriteLine("In other words...");
  NewLine(1);
  WriteLine("    Test of significance of the");
  WriteText("    difference between ", Rho("1"), " and ", Rho("2"), ".");
  WaitForEnterAndClear();
}

void PoseTheQuestion() {
  StartPage(0, 10);
  WriteLine("Suppose that in a sample of 28 boys the");
  WriteLine("correlation between reading and maths");
  WriteLine("is .6 and for a sample of 39 girls the");
  WriteLine("correlation is .4.");
  NewLine(1);
  WriteLine("Our question is :");
  NewLine(1);
  SetPenColor(Yellow);
  WriteLine("\"Can we be 95% confident that there is");
  WriteLine(" a difference between the population");
  WriteLine(" correlations for boys and for girls?\".");
  UseNormalColour();
  NewLine(2);
  WriteLine("Formally, the null hypothesis is");
  NewLine(1);
  WriteText("          H", Sub("0"), " : ", Rho("1"), " = ", Rho("2"));
  SetPenColor(LightRed);
  // No line break follows the hypothesis, so GetY still gives its line and the frame fits round
  // it.
  DrawFrame(148, GetY() - 5, 358, GetY() + 21, 2);
  WaitForEnterAndClear();
}

void WorkTheExample() {
  // The names bind by position, so they depend on the order of the fields in TwoSampleExercise.
  const auto& [boys, girls, n1, n2] = BoysAndGirls;
  StartPage(0, 17);
  WriteText("Our equation to test this is :");
  PlacePenBelow(120, 43);
  ShowTwoSampleFormula();
  WaitForEnter();

  StartText(0, 148);
  WriteLine("For our example we have :");
  WriteLine("     r", Sub("1"), "=.6   n", Sub("1"), "=28  (boys)");
  WriteText("     r", Sub("2"), "=.4   n", Sub("2"), "=39  (girls)");
  ShowZTableExtract(510, GetY() + 8);
  NewLine(3);
  WriteText("So, z =  ");
  // The denominators are the sample sizes less 3: 28 - 3 = 25 and 39 - 3 = 36.
  WriteFractionOverRoot(" .693 - .424", 10, " 1/25 + 1/36");
  Pause(200);
  PlacePenBelow(0, 43);
  // That is .269 over the root of .04 + .0278, or about .260, which makes z about 1.03.
  WriteText("      = ", Real(boys.z - girls.z, 4, 3), "/",
            Real(std::sqrt(VarianceOfZ(n1) + VarianceOfZ(n2)), 4, 3));
  Pause(100);
  WriteText(" = ", In(Yellow, Real(ZValue(BoysAndGirls), 5, 3)), ".");
  WaitForEnterAndClear();
}

void DecideTheExample() {
  StartPage(0, 201);
  WriteText("Our computed z value is ", Real(ZValue(BoysAndGirls), 5, 3), ".");
  RecallZScores();
  WriteLine("95% OF VALUES TO LIE BETWEEN");
  WriteText("-1.96 AND +1.96.");
  ShowCriticalRegion(95, Curve::DrawnFirst);
  StartText(0, 245);
  WriteLine("Therefore, to answer the original");
  // This wording is fixed, and holds because 1.03 lies between -1.96 and +1.96.
  WriteLine("question, we ", Underlined("cannot"), " be 95% confident");
  WriteLine("that there is a difference between");
  WriteText("the two correlations.");
  WaitForEnterAndClear();
}

void AnnounceTheExercise() {
  StartPage(80, 140);
  WriteText("Let's try another example now.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentTwoSampleTest() {
  NameTheSecondPart();
  PoseTheQuestion();
  WorkTheExample();
  DecideTheExample();
  AnnounceTheExercise();
}
