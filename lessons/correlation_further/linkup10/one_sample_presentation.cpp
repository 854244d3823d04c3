/*
 * Explains in a fixed run of pages how to test one correlation against a value a. It moves from
 * the sampling distribution of r, whose shape changes with the population value, to Fisher's z,
 * which avoids that problem, and on to the formula, the table, a worked example and a review. The
 * example's numbers are typed into the text on several pages and not computed, so they have to be
 * changed together. The pages build on one another and PresentOneSampleTest keeps them in order.
 */
#include "lessons/correlation_further/linkup10/figures.h"
#include "lessons/correlation_further/linkup10/presentations.h"
#include "toolkit/distribution_curves.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/plot_label.h"

namespace {

void StateWhatIsAssumed() {
  StartPage(0, 70);
  WriteText("This lesson assumes :");
  NewLine(2);
  WriteLine("   i) an understanding of the meaning");
  WriteLine("      of a correlation coefficient,");
  NewLine(1);
  WriteLine("            and");
  NewLine(1);
  WriteLine("  ii) a knowledge of the concepts");
  WriteText("      of probability.");
  WaitForEnterAndClear();
}

void NameTheTwoParts() {
  StartPage(0, 52);
  WriteText("There are 2 parts :");
  NewLine(2);
  SetPenColor(Yellow);
  WriteLine("(a) Testing the hypothesis that a");
  WriteLine("    population correlation coefficient");
  WriteText("    is zero (or some other value).");
  NewLine(2);
  Pause(200);
  WriteLine("(b) Testing the hypothesis that two");
  WriteLine("    correlation coefficients differ");
  WriteText("    from each other.");
  Pause(200);
  // Ends the yellow of the two parts, so that the closing sentence does not look like a third.
  UseNormalColour();
  NewLine(3);
  WriteText("First we'll do part (a).");
  WaitForEnterAndClear();
}

void StateTheHypothesis() {
  StartPage(10, 8);
  WriteLine("Formally, the hypothesis being");
  WriteLine("tested is");
  NewLine(2);
  // The negative distance pulls the hypothesis up a little, to where the frame below expects it.
  PlacePenBelow(10, -9);
  // Kept because the explanation is placed 65 pixels below this line. The frame has fixed corners
  // instead, so moving the hypothesis means changing them by hand.
  const int y = GetY();
  WriteText("           H", Sub("0"), " : ", Rho("xy"), " = a");
  SetPenColor(LightRed);
  DrawFrame(166, 59, 376, 94, 2);
  StartText(10, y + 65);
  // Setting the margin after the symbol lines up the next two lines beside it. PlacePen further
  // down returns the margin to 10.
  WriteLine("where ", Rho("xy"), MarginHere, " is the population correlation");
  WriteLine(" (the r", Sub("xy"), " we calculate is a");
  WriteText("  sample estimate of ", Rho("xy"), "),");
  PlacePen(10, GetY());
  NewLine(2);
  WriteLine("   and a is any value from -1 to +1.");
  WriteLine("         Typically, a is zero.");
  WriteLine("         However, non-zero values");
  WriteLine("         generally make more sense");
  WriteText("         psychologically.");
  WaitForEnterAndClear();
}

void AnnounceTheTables() {
  StartPage(30, 140);
  WriteLine("We want to be able to test this");
  WriteLine("hypothesis. So let's see how we");
  WriteText("can do it by using tables.");
  WaitForEnterAndClear();
}

void ImagineManySamples() {
  StartPage(0, 5);
  WriteLine("Suppose that we :");
  NewLine(2);
  PlacePenBelow(0, -6);
  SetPenColor(Yellow);
  WriteLine("- draw a large number of samples of");
  WriteLine("  X & Y observations from a population.");
  NewLine(1);
  WriteLine("- compute a correlation coefficient,");
  WriteText("  r", Sub("xy"), ", for each sample.");
  NewLine(2);
  WriteLine("- plot a frequency distribution of");
  WriteLine("  these coefficients.");
  NewLine(2);
  // The steps of the thought experiment are yellow, and the conclusion drawn from them goes back
  // to the normal colour.
  UseNormalColour();
  WriteLine("Then the mean of the distribution will");
  WriteLine("tend to approach the population value,");
  WriteText(Rho("xy"), ", as the number of samples increases.");
  WaitForEnterAndClear();
}

void AskWhatTheDistributionIs() {
  StartPage(0, 70);
  WriteLine(In(White, "QUESTION :"));
  NewLine(1);
  WriteLine("     What does the distribution of the");
  WriteLine("     sample correlation coefficients");
  WriteText("     look like?");
  Pause(200);
  NewLine(3);
  WriteLine(In(White, "ANSWER :"));
  NewLine(1);
  WriteLine("     It is different for every");
  WriteText("     value of ", Rho("xy"), ".");
  WaitForEnterAndClear();
}

// The labels are placed in the units of the curve and not in those of r: r = 1 lies at about 4
// units and r = -1 at about -4. A label's x is where its text begins, hence -0.125 to centre the
// 0.
void DrawDistributionOfR(CurveShape shape) {
  DrawDistributionCurve(shape, SamplingCurve);
  DrawAxes(0, 4, 0, 0);
  WriteLabel(3.65, -0.1, "1.0");
  WriteLabel(-4.65, -0.1, "-1.0");
  WriteLabel(-0.125, -0.1, "0");
}

// Changes the scale to run from -1 to 1, so that rho itself can serve as the x of the line. It
// therefore has to come after the curve and its labels, which use the wider scale.
void MarkPopulationValue(Real6 rho) {
  SetPlotRanges(-1, 1, 0, 1);
  SetPenColor(LightCyan);
  SetLineType(DashedLine);
  // The line ends slightly below the axis, so that it points to the value there.
  PlotLine(rho, 1, rho, -0.05);
  // Restored so that later drawings are not dashed.
  SetLineType(SolidLine);
}

void ShowTheSymmetricCase() {
  StartPage(0, 201);
  WriteLine("If ", Rho("xy"), " = 0, we would get a normal");
  WriteLine("distribution of sample correlation");
  WriteText("coefficients with a mean of 0.");
  DrawDistributionOfR(CurveShape::Bell);
  MarkPopulationValue(0);
  WaitForEnterAndClear();
}

void ShowTheSkewedCase() {
  StartPage(0, 201);
  WriteLine("If ", Rho("xy"), " = .45 we would get 50% of");
  WriteLine("the sample correlations above .45");
  WriteLine("and 50% below .45.");
  NewLine(1);
  WriteText("So the distribution would be skewed.");
  DrawDistributionOfR(CurveShape::NegativelySkewed);
  // On the scale of the curve 0.45 lies near 0.45 * 4 = 1.8, and the text starts to the left of
  // that to sit under it. MarkPopulationValue must follow, since 1.15 would be off its scale.
  WriteLabel(1.15, -0.1, "0.45");
  MarkPopulationValue(0.45);
  // Waits without clearing, so that the skewed curve stays while the text under it is replaced.
  WaitForEnter();

  ReplaceText(40, 201);
  WriteLine("Notice that the shape of the");
  WriteLine("distribution differs for each");
  WriteText("value of ", Rho("xy"), ".");
  PlacePenBelow(40, 35);
  WriteLine("So, to test the hypothesis that ");
  WriteLine(Rho("xy"), " = a, we'd need a different set");
  WriteText("of tables for every value of a.");
  WaitForEnterAndClear();
}

// For r = .6 the formula gives (0.470 + 0.916) / 2 = 0.693, the value in the table that later
// pages use. It has no finite value at r = 1 or r = -1.
void IntroduceFishersTransformation() {
  StartPage(0, 26);
  WriteLine("To overcome this problem, Fisher has");
  WriteLine("determined that r may be transformed");
  WriteLine("to a new variable z as follows:");
  NewLine(1);
  WriteText("  z = [ log", Sub("e"), "(1+r) - log", Sub("e"), "(1-r) ] / 2");
  NewLine(2);
  WriteLine("where r = the observed correlation");
  WriteText("          coefficient.");
  NewLine(2);
  WriteLine("The distribution of z is: ");
  NewLine(1);
  WriteLine("  - symmetrical about zero");
  WriteLine("  - almost always normally distributed");
  WriteText("  - independent of the population ", WriteRho, ".");
  WaitForEnterAndClear();
}

void WriteOneOverRoot() {
  const int x = GetX();
  // Taken before the pen moves, since the numerator goes above this line and the root below it.
  const int barY = GetY() + 8;
  MovePen(x, GetY() - 10);
  WriteText("  1 ");
  // The ends of the bar are fixed distances from x that suit this root, so a longer radicand would
  // need a longer bar.
  DrawLine(x + 65, barY, x + 6, barY);
  MovePen(x, barY + 7);
  WriteText(Root("n-3"));
}

void WriteDifferenceOverSigma() {
  const int x = GetX();
  const int y = GetY();
  MovePen(x, y - 14);
  WriteText("(z", Sub("r"), "-z", Sub("a"), ")");
  // Unlike the bar in WriteOneOverRoot, this one follows the width of the numerator, because the
  // pen now stands at its end.
  DrawLine(GetX(), y + 7, x, y + 7);
  MovePen(x, y + 10);
  WriteText("  ", WriteSmallSigma);
}

void DivideByTheStandardError() {
  StartPage(0, 26);
  WriteLine("Further, the standard error of z,");
  WriteLine("denoted by ", WriteSmallSigma, ", is related in a simple");
  WriteLine("way to n, the sample size :");
  NewLine(1);
  // The fraction is passed as a function and runs when the text before it has been written, so the
  // pen it reads is just after the equals sign.
  WriteText("         ", WriteSmallSigma, " = ", WriteOneOverRoot);
  NewLine(3);
  WriteLine("Thus we can test the hypothesis");
  WriteLine("that ", Rho("xy"), " = a by dividing (z", Sub("r"), "-z", Sub("a"), ") by");
  WriteText("the standard error, i.e.,");
  NewLine(2);
  WriteText("         z = ", WriteDifferenceOverSigma);
  NewLine(2);
  // Dividing by 1 over the root of n - 3 is the same as multiplying by that root, which turns the
  // fraction above into this product.
  WriteText("           = ", WriteOneSampleFormula);
  WaitForEnterAndClear();
}

void IntroduceTheTable() {
  StartPage(60, 35);
  WriteText("Repeating, z = ", WriteOneSampleFormula, ".");
  // Brings the margin back from 60 to the left edge for the paragraphs below.
  PlacePen(0, GetY());
  NewLine(3);
  WriteLine("Most textbooks have tables that");
  WriteLine("transform r to z", Sub("r"), ", thus saving");
  WriteText("you from calculating z", Sub("r"), " and z", Sub("a"), ".");
  NewLine(2);
  WriteText("Here is a short extract :");
  ShowZTableExtract(160, GetY() + 43);
  WaitForEnterAndClear();
}

void WorkAnExample() {
  // Draws the same table in the same place each time, so a second call moves the yellow from .6 to
  // 0. The pen comes back to where it was, and the sentence can go on.
  const auto highlight = [](Real6 r) { ShowZTableExtract(480, 17, r); };
  StartPage(0, 26);
  WriteLine("Thus, suppose we want to");
  WriteText("test ", Rho("xy"), " = 0.");
  NewLine(2);
  WriteLine("From a sample of 52 persons");
  WriteText("we calculate r", Sub("xy"), " = .6.");
  NewLine(2);
  WriteLine("Using the table on the right:");
  NewLine(1);
  WriteText("    r = .6 so z", Sub("r"), " = .693 ");
  highlight(0.6);
  WaitForEnter();

  NewLine(2);
  WriteText("and a = 0 so z", Sub("a"), " = .000 ");
  highlight(0);
  WaitForEnter();

  NewLine(3);
  WriteText("So, z = ", WriteOneSampleFormula);
  PlacePenBelow(0, 26);
  // A sample of 52 gives 52 - 3 = 49, whose root is 7, and 7 times .693 is 4.851. DecideTheExample
  // repeats the 4.85.
  WriteText("      = ", Root("52-3"), "(.693-.000) = ", Root("49"), "(.693)");
  PlacePenBelow(0, 26);
  WriteText("      = 7(.693) = ", "4.85");
  WaitForEnterAndClear();
}

void DecideTheExample() {
  // The order matters: the levels go from the narrowest bounds to the widest, and the curve is
  // drawn with the 90% entry.
  const struct {
    int confidence;
    const char* share;
    const char* bounds;
  } levels[] = {{90, "90% OF VALUES TO LIE BETWEEN", "    -1.68 AND +1.68"},
                {95, "95% OF VALUES TO LIE BETWEEN", "    -1.96 AND +1.96"},
                {99, "99% OF VALUES TO LIE BETWEEN", "    -2.58 AND +2.58"}};
  constexpr int ConclusionTop = 192;
  StartPage(0, ConclusionTop);
  WriteText("Our z value is 4.85.");
  RecallZScores();
  // The place of the next entry is kept here and not in the pen, because a critical region is
  // drawn between one entry and the next.
  ScreenPoint note = PenPosition();
  for (const auto& [confidence, share, bounds] : levels) {
    StartNote(LightCyan, note.x, note.y);
    WriteLine(share);
    WriteText(bounds);
    note.y = GetY() + 13;
    // Only the first level draws the curve. The other two add their regions to it, so 90 has to
    // stay at the front of the list.
    ShowCriticalRegion(confidence, confidence == 90 ? Curve::DrawnFirst : Curve::AlreadyThere);
    WaitForEnter();
  }
  // Returns from the notes to the main text. The two new lines that follow step past the sentence
  // on z, which is still on the screen.
  StartText(0, ConclusionTop);
  NewLine(2);
  // 2.58 is the widest of the three bounds, so a z of 4.85 passes the other two as well.
  WriteLine("Since 4.85 is greater than 2.58 we");
  WriteLine("can conclude with 99% confidence");
  WriteText("that ", Rho("xy"), In(White, " differs"), " from 0.");
  WaitForEnterAndClear();
}

void ReviewTheTest() {
  StartPage(0, 0);
  WriteLine("Let's review :");
  NewLine(1);
  WriteLine("To test the hypothesis that ", Rho("xy"), " = a,");
  WriteLine("we first compute");
  NewLine(1);
  WriteText("     z = ", WriteOneSampleFormula);
  NewLine(2);
  WriteLine("where z", Sub("r"), " is the transformed value of the");
  WriteLine("      sample r", Sub("xy"), " (from tables),");
  PlacePenBelow(0, 7);
  WriteLine(" and  z", Sub("a"), " is the transformed value of the");
  WriteText("      ", Rho("xy"), " to be tested (from tables).");
  NewLine(2);
  WriteLine("The resulting z value is a z-score");
  WriteText("(i.e., a standard normal deviate).");
  WaitForEnterAndClear();
}

void AnnounceTheExercise() {
  StartPage(80, 140);
  WriteText("Let's try an example now.");
  WaitForEnterAndClear();
}

}  // namespace

// WorkAnExample needs the table that IntroduceTheTable explains, and DecideTheExample takes over
// its z. The last page leads into the exercise that Linkup10Main starts next.
void PresentOneSampleTest() {
  StateWhatIsAssumed();
  NameTheTwoParts();
  StateTheHypothesis();
  AnnounceTheTables();
  ImagineManySamples();
  AskWhatTheDistributionIs();
  ShowTheSymmetricCase();
  ShowTheSkewedCase();
  IntroduceFishersTransformation();
  DivideByTheStandardError();
  IntroduceTheTable();
  WorkAnExample();
  DecideTheExample();
  ReviewTheTest();
  AnnounceTheExercise();
}
