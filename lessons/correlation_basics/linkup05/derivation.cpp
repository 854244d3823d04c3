/*
 * Runs the derivation of the Pearson coefficient as a sequence of pages, from the goal through the
 * covariance to a formula fit for computing. The pages in the unnamed namespace write text and
 * draw fraction bars at offsets from the pen, while the pages on the index itself come from
 * deviation_products, which also supplies the deviation symbols used here.
 * PresentPearsonDerivation calls them in order; no values pass between them, and the pages defined
 * here leave a cleared window for the next.
 */
#include "lessons/correlation_basics/linkup05/derivation.h"

#include "lessons/correlation_basics/linkup05/deviation_products.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/pearson_formula.h"

namespace {

void StateTheObjective() {
  StartPage(0, 43);
  WriteLine("The objective of this lesson is to see");
  WriteLine("how the Pearson product-moment");
  WriteLine("correlation coefficient is derived, so");
  WriteLine("that you will have a better");
  WriteLine("understanding of the formula that");
  WriteLine("results.");
  NewLine(2);
  SetPenColor(LightCyan);
  WriteLine("You may find parts of the derivation");
  WriteLine("a little hard to follow. If so, don't");
  WriteLine("worry - just try to get the \"flavour\"");
  WriteText("of it!");
  WaitForEnterAndClear();
}

void StateTheAim() {
  SetPenColor(LightRed);
  DrawFrame(20, 26, 628, 110, 1);
  StartText(50, 35);
  WriteLine("Our aim is to find a coefficient of");
  WriteLine("correlation between two variables,");
  WriteLine("X and Y, when we have N");
  WriteLine("observations of each.");
  NewLine(3);
  WriteLine("It seems reasonable to proceed by");
  WriteLine("computing an index ", Underlined("for each person"));
  WriteLine("(or observation) and summing up");
  WriteText("over all N observations.");
  WaitForEnterAndClear();
}

void SumOverAllPersons() {
  StartPage(0, 70);
  WriteLine("We have seen that our index has the");
  WriteLine("desired properties for each person.");
  NewLine(1);
  WriteLine("If we now sum the index over all the");
  WriteLine("persons, we get an estimate of the");
  WriteLine("relationship between X and Y in the");
  WriteLine("group as a whole.");
  NewLine(1);
  WriteText("That is, compute  ", WriteSummationSign, DeviationProduct(), ".");
  WaitForEnterAndClear();
}

void AllowForSampleSize() {
  StartPage(0, 52);
  WriteLine("This introduces some new problems.");
  NewLine(2);
  WriteLine("Our coefficient should not depend on");
  WriteLine("the size of the sample, and we would");
  WriteLine("also like it to be unbiased.");
  NewLine(2);
  WriteLine("To deal with these problems, we take");
  WriteLine("the sum of the products and divide it");
  WriteLine("by the number of observations minus");
  WriteText("one, that is, by n-1.");
  WaitForEnterAndClear();
}

void DefineCovariance() {
  StartPage(0, 70);
  WriteLine("The result of this division is a well-");
  WriteLine("known coefficient ...");
  NewLine(2);
  WriteText("         ");
  // The pen's x is read before and after the numerator is written, and the bar is drawn between
  // the two. The denominator starts 16 units left of the middle: a numerator from 200 to 400 puts
  // it at 284.
  const int left = GetX();
  const int y = GetY();
  WriteText(WriteSummationSign, DeviationProduct());
  const int right = GetX();
  DrawLine(left, y + 17, right, y + 17);
  MovePen((left + right) / 2 - 16, y + 20);
  WriteText("n-1");
  NewLine(3);
  WriteLine("which is called the ", In(LightRed, "covariance "), "of");
  WriteText("X and Y and is denoted by ", In(LightRed, "s", Sub("xy")), " or ",
            In(LightRed, "cov", Sub("xy")), ".");
  WaitForEnterAndClear();
}

void ListWhatCovarianceIsFreeOf() {
  StartPage(0, 70);
  WriteLine("Because we have used deviations from");
  WriteLine("the means, the means themselves have");
  WriteLine("no effect on s", Sub("xy"), ".");
  NewLine(2);
  WriteLine("Because we use the average product, it");
  WriteLine("is also independent of sample size.");
  NewLine(2);
  WriteLine("Now we would like to make it");
  WriteLine("independent of the spread of the");
  WriteText("scores on each variable as well.");
  WaitForEnterAndClear();
}

// Completes the fraction whose numerator, the covariance, has just been written. The pen ends
// behind the denominator, at the height of the bar.
void DivideByDeviations(int barDrop) {
  // The pen must stand at the end of a short numerator, so the caller writes that last. From x =
  // 300 the bar runs from 260 to 310, which is 40 units back and 10 beyond.
  const int left = GetX() - 40;
  const int barY = GetY() + barDrop;
  DrawLine(left, barY, left + 50, barY);
  MovePen(left, barY);
  WriteText("s", Sub("x"), "s", Sub("y"));
}

// The numerator is raised 8 units above the line of r and the bar drops barDrop from there, so it
// lies barDrop - 8 below that line: 14 for a drop of 22 and 11 for 19. The pen stays at the height
// of the bar, and a caller that goes on writing must move it back up.
void WriteDefinitionOfR(int barDrop) {
  WriteText("r", Sub("xy"), " = ");
  MovePen(GetX(), GetY() - 8);
  WriteText("  s", Sub("xy"));
  DivideByDeviations(barDrop);
}

void DefineR() {
  StartPage(0, 70);
  WriteLine("This is accomplished by dividing s", Sub("xy"));
  WriteLine("by the two standard deviations.");
  WriteLine("That is,");
  NewLine(1);
  WriteText("               s", Sub("xy"));
  DivideByDeviations(22);
  NewLine(3);
  WriteLine("and this is what we call the ", In(LightRed, "Pearson"));
  WriteLine(In(LightRed, "product-moment correlation coefficient,"));
  WriteText("denoted by ", In(LightRed, "r", Sub("xy")), ".");
  WaitForEnterAndClear();
}

void AnnounceOtherForms() {
  StartPage(0, 140);
  WriteLine("As it stands, the formula for r", Sub("xy"), " is");
  WriteLine("rather tedious to compute. However, it");
  WriteLine("can be rewritten in many equivalent");
  WriteLine("forms, some of which are much easier");
  WriteText("to work with.");
  WaitForEnterAndClear();
}

// The sum of squared deviations is divided by n-1, the same divisor as in the covariance, which
// lets it cancel out of the quotient for r.
Piece StandardDeviation(const char* variable) {
  return Root(" ", WriteSummationSign, Deviation(variable), Sup("2"), "/(n-1)");
}

// This equals n times the sum of squared deviations from the mean. For the values 1, 2 and 3 it
// gives 3 x 14 - 36 = 6, and the squared deviations 1, 0 and 1 add up to 2.
Piece Spread(const char* variable) {
  return Joined({"[n", WriteSummationSign, variable, Sup("2"), "-(", WriteSummationSign, variable,
                 ")", Sup("2"), "]"});
}

void DeriveComputationalFormula() {
  StartPage(80, 35);
  WriteText("Recall ");
  WriteDefinitionOfR(22);
  PlacePen(80, 87);
  WriteText(" where s", Sub("xy"), " = ", WriteSummationSign, DeviationProduct(), "/(n-1)");
  NewLine(2);
  WriteText("   and s", Sub("x "), " = ", StandardDeviation("X"));
  NewLine(2);
  WriteText("   and s", Sub("y "), " = ", StandardDeviation("Y"));
  PlacePen(10, GetY());
  NewLine(3);
  WriteLine("which simplifies to ...");
  NewLine(2);
  WriteText("r", Sub("xy"), " = ");
  const int left = GetX();
  PlacePenBelow(left, -8);
  WriteText("     n", WriteSummationSign, "XY - ", WriteSummationSign, "X", WriteSummationSign,
            "Y");
  PlacePenBelow(left, 29);
  WriteText(Root(" ", Spread("X"), " ", Spread("Y"), " "));
  DrawBarOverRoot(5);
  WaitForEnterAndClear();
}

void NoteOnZScores() {
  StartPage(60, 35);
  WriteLine("             NOTE");
  NewLine(1);
  WriteLine("If the scores on X and Y have been");
  WriteLine("standardized (z-scores), then both");
  WriteLine("means are 0 and both standard");
  WriteLine("deviations are 1. This makes r", Sub("xy"));
  WriteLine("much easier to compute :");
  NewLine(2);
  WriteText("    ");
  WriteDefinitionOfR(19);
  // WriteDefinitionOfR left the pen 11 units below the line of r; going up 10 brings the equals
  // sign back to within a unit of it.
  MovePen(GetX(), GetY() - 10);
  WriteText(" = s", Sub("xy"), " = ");
  const int left = GetX();
  MovePen(left, GetY() - 8);
  WriteText(" ", WriteSummationSign, "z", Sub("x"), "z", Sub("y"));
  const int barY = GetY() + 19;
  DrawLine(left, barY, GetX() + 10, barY);
  MovePen(left + 28, barY + 5);
  WriteText("n-1");
  SetPenColor(LightRed);
  // The frame comes last because its bottom edge is reckoned from the second fraction's bar, 40
  // units below it.
  DrawFrame(40, 8, 620, barY + 40, 5);
  WaitForEnterAndClear();
}

void AnnounceTheExample() {
  StartPage(80, 113);
  WriteLine("Now let's look at an example");
  WriteLine("of how to compute the Pearson");
  WriteText("correlation coefficient r", Sub("xy"), ".");
  WaitForEnterAndClear();
}

}  // namespace

// The order carries the argument, since several pages open by referring to the one before:
// AllowForSampleSize takes up the dependence on sample size that ends ShowTableOfIndices,
// DefineCovariance names the result of the division just described, and DefineR answers the wish
// that closes ListWhatCovarianceIsFreeOf. ShowTableOfIndices draws its table without clearing the
// upper window first, so the page before it must have done that.
void PresentPearsonDerivation() {
  ShowTitlePage(LightCyan, 80, {"Pearson", "Product-", "moment", "Correlation"});
  StateTheObjective();
  StateTheAim();
  ShowWhatAnIndexMustDo();
  ProposeTheIndex();
  ShowExamplePersons();
  SumOverAllPersons();
  ShowTableOfIndices();
  AllowForSampleSize();
  DefineCovariance();
  ListWhatCovarianceIsFreeOf();
  DefineR();
  AnnounceOtherForms();
  DeriveComputationalFormula();
  NoteOnZScores();
  AnnounceTheExample();
}
