/*
 * Teaches the six rules of summation, each by a framed statement followed by an example worked out
 * in numbers. The public functions present one rule apiece by running its pages in order. Formulas
 * are placed at fixed coordinates, while the remarks below them are replaced as the working goes
 * on. The numbers in the examples are plain text and not computed, so a changed value has to be
 * carried through its whole working by hand. Some pages build on what went before: rule 4 reuses
 * the data of rule 3, and the second half of rule 6's example continues on the screen of the
 * first.
 */
#include "lessons/summation/tally03/six_rules.h"

#include "lessons/summation/tally03/colours.h"
#include "lessons/summation/tally03/formulas.h"

namespace {

// Where the remarks on rule 6's example stand, under the working.
constexpr int RemarkY = 271;

// Draws the frame and the heading, and leaves the pen yellow for the statement.
void StartRule(int number, int right, int bottom) {
  // The frame's right and bottom edges come from the caller because the statements differ in size.
  // Its top left corner is fixed at (20, 8), around the heading.
  StartPage(40, 17);
  SetPenColor(Yellow);
  WriteText("Rule ", number, ".");
  DrawFrame(20, 8, right, bottom, 0);
  PlacePen(40, 52);
}

void WriteIfConstant() {
  WriteLine("If c is a constant (fixed number)");
  WriteText("then");
}

// The brace runs from x = 233 to 463 under the repeated c's, with its stem and label below. Its
// coordinates are fixed, so they must move together with the formula at (140, 113) in
// StateSumOfConstant.
void DrawNTimesBrace() {
  UseAlertColour();
  DrawLine(233, 131, 233, 140);
  DrawLineTo(463, 140);
  DrawLineTo(463, 131);
  DrawLine(353, 140, 353, 148);
  PlacePen(328, 152);
  WriteText(Sized(1, "n times"));
}

// The frame ends at y = 166 to take in the "n times" label at 152, and the example starts below it
// at 201.
void StateSumOfConstant() {
  StartRule(1, 610, 166);
  WriteIfConstant();
  PlacePen(140, 113);
  WriteText(SumOverI("n"), "c = c + c + ... + c");
  DrawNTimesBrace();
  StartText(40, 201);
  WriteText("For example,");
  PlacePen(130, 253);
  // MarginHere makes the next line start at that point, so "= 10." lines up under the first equals
  // sign.
  WriteLine(SumOverI("5"), "2 ", MarginHere, "= 2 + 2 + 2 + 2 + 2");
  WriteText("= 10.");
  WaitForEnterAndClear();
}

void ExplainSumOfConstant() {
  StartPage(20, 35);
  WriteLine("In other words, if a variable to the");
  WriteLine("right of the ", Sum("", ""), " sign does not have a");
  WriteLine("subscript, it is a constant, and we");
  WriteLine("add it up as many times as the index");
  WriteLine("or indices of summation indicate.");
  NewLine(1);
  WriteLine("More simply, we can just multiply the");
  WriteLine("constant by the number of terms.");
  WriteText("That is,");
  PlacePenBelow(200, 52);
  WriteText(SumOverI("n"), "c = nc .");
  WaitForEnterAndClear();
}

// The sum is worked twice, as six eights added up and as 6(8), to show that both give 48. The last
// line applies the short form alone: five sevens are 35.
void WorkSumOfConstant() {
  StartPage(40, 17);
  WriteText("For example,");
  PlacePen(90, 70);
  WriteLine(SumOverI("6"), "8 ", MarginHere, "= 8 + 8 + 8 + 8 + 8 + 8");
  WriteText("= 48");
  PlacePenBelow(40, 35);
  WriteText("or,");
  PlacePen(90, 175);
  WriteText(SumOverI("6"), "8 = 6(8) = 48.");
  PlacePen(40, 253);
  WriteText("Similarly,  ", SumOverI("5"), "7 = 35.");
  WaitForEnterAndClear();
}

void StateConstantFactor() {
  StartRule(2, 610, 157);
  WriteIfConstant();
  PlacePen(200, 113);
  WriteConstantFactorRule();
  StartText(20, 210);
  WriteLine("That is, instead of multiplying each");
  WriteText(X("i"), " by c and then adding up all the");
  PlacePenBelow(20, 17);
  WriteLine("resulting terms, we can simply add up");
  WriteText("all the ", X("i"), "'s and then multiply that");
  PlacePenBelow(20, 17);
  WriteText("sum by c.");
  WaitForEnterAndClear();
}

// Both ways must end at 33: multiplying first gives 3 + 15 + 9 + 6, and adding first gives 3 times
// 11. The four X values are written out again in each, so a change to one of them touches both.
void WorkConstantFactor() {
  StartPage(40, 17);
  WriteLine("For example, let c = 3, n = 4,");
  PlacePenBelow(40, 5);
  WriteText(" ", X("1"), " = 1, ", X("2"), " = 5, ", X("3"), " = 3, ", X("4"), " = 2.");
  PlacePen(40, 78);
  WriteText("We could then compute");
  PlacePen(40, 122);
  WriteLine(SumOverI("n"), "c", X("i"), MarginHere, " = 3(1) + 3(5) + 3(3) + 3(2)");
  WriteLine(" = 3 + 15 + 9 + 6");
  WriteText(" = 33,");
  PlacePen(40, 210);
  WriteText("or, more simply, as");
  PlacePen(40, 253);
  WriteLine("c", SumOverI("n"), X("i"), MarginHere, " = 3(1 + 5 + 3 + 2)");
  WriteLine(" = 3(11)");
  WriteText(" = 33.");
  WaitForEnterAndClear();
}

// This page waits without clearing, unlike the opening pages of the other rules except the sixth,
// which also ends its first step with a plain wait.
void StateDistribution() {
  StartRule(3, 625, 245);
  WriteText("     Distribution of summation.");
  PlacePen(36, 87);
  WriteLine("If the operation of addition is to");
  WriteLine("be performed within a summation, the");
  WriteLine("summation can be distributed among");
  WriteText("the separate terms. For example,");
  PlacePen(136, 201);
  WriteText(SumOverI("n"), "(", X("i"), " + ", Y("i"), ") = ");
  WriteText(SumOverI("n"), X("i"), " + ", SumOverI("n"), Y("i"));
  StartText(70, 262);
  WriteLine("Let's clarify this rule by use");
  WriteText("of an example.");
  WaitForEnter();
}

// The data of the examples of rules 3 and 4, with the X's in one colour and the Y's in another.
void DrawExampleData(Colour x, Colour y) {
  PlacePen(250, 25);
  WriteLine(In(x, X("1")), " = ", In(x, "1   "), In(y, Y("1")), " = ", In(y, "4"));
  WriteLine(In(x, X("2")), " = ", In(x, "3   "), In(y, Y("2")), " = ", In(y, "6"));
  WriteText(In(x, X("3")), " = ", In(x, "2   "), In(y, Y("3")), " = ", In(y, "5"));
  // The pen still stands after the last Y value, so the frame takes its right and bottom edges
  // from there.
  DrawFrame(240, 20, GetX() + 10, GetY() + 21, 0);
}

// Everything goes to fixed places, so a second call with other colours writes over the first one
// exactly. The terms 5 + 9 + 7 and the totals 6 + 15 both come to 21, which is what the rule
// claims.
void WriteDistributionExample(Colour x, Colour y) {
  DrawExampleData(x, y);
  PlacePen(40, 100);
  WriteText(SumOverI("3"), "(", In(x, X("i")), " + ", In(y, Y("i")), ") ", MarginHere);
  WriteLine("=  (", In(x, "1"), " + ", In(y, "4"), ")");
  WriteLine(" + (", In(x, "3"), " + ", In(y, "6"), ")");
  WriteLine(" + (", In(x, "2"), " + ", In(y, "5"), ")");
  WriteText("=  5 + 9 + 7  =  ", In(Yellow, "21"));
  PlacePenBelow(40, 40);
  WriteText(SumOverI("3"), In(x, X("i")), " + ", SumOverI("3"), In(y, Y("i")), " ", MarginHere);
  WriteText("= (", In(x, "1"), " + ", In(x, "3"), " + ", In(x, "2"), ")");
  WriteLine(" + (", In(y, "4"), " + ", In(y, "6"), " + ", In(y, "5"), ")");
  WriteText("=  ", In(x, "6"), " + ", In(y, "15"), "  =  ", In(Yellow, "21"));
}

void WorkDistribution() {
  constexpr int TextY = 260;
  StartPage(40, 0);
  WriteLine("Suppose X and Y are two variables");
  WriteText("such that:");
  // With the same grey for X and Y the example first appears plain, so that the later colours
  // stand out as something new.
  WriteDistributionExample(LightGrey, LightGrey);
  PlacePen(40, TextY);
  WriteLine("As we can see, both of the above");
  WriteLine("expressions result in the same");
  WriteText("answer, i.e., 21.");
  WaitForEnter();

  // Only the remarks from TextY = 260 down are replaced, as the working above is still needed for
  // the recolouring.
  ReplaceText(40, TextY);
  WriteLine("We illustrate the above equations");
  WriteLine("more clearly by writing the ", In(LightCyan, "X"), "'s and");
  WriteText("the ", In(LightRed, "Y"), "'s in different colours.");
  Pause(150);
  // The colours now follow each number from the data box through both workings, which shows that
  // the same six numbers are merely added in another order.
  WriteDistributionExample(LightCyan, LightRed);
  WaitForEnter();

  ReplaceText(40, TextY);
  WriteLine("This rule is really just another way");
  WriteLine("of saying that when we add up some");
  WriteLine("numbers, the order in which we add");
  WriteText("them does not matter.");
  WaitForEnterAndClear();
}

void StateSumOfProducts() {
  StartRule(4, 630, 192);
  WriteLine("In general, a sum of products is ", Underlined("not"));
  WriteText(Underlined("equal"), " to the product of the sums.");
  PlacePen(40, 105);
  WriteText("That is,");
  PlacePen(160, 148);
  WriteSumOfProductsRule();
  StartText(10, 210);
  WriteLine("The previous rule said that we could");
  WriteText("distribute summation over addition.");
  PlacePen(10, 271);
  WriteLine("Rule 4 states that we ", Underlined("cannot"), " distribute ");
  WriteText("summation over multiplication.");
  WaitForEnterAndClear();
}

// The data box is the one from rule 3, so this page assumes that example has been seen. The
// products give 4 + 18 + 10 = 32, whereas the totals 6 and 15 multiply to 90.
void WorkSumOfProducts() {
  StartPage(40, 0);
  WriteLine("Using the data from the previous");
  WriteText("example :");
  DrawExampleData(LightGrey, LightGrey);
  PlacePen(40, 120);
  WriteLine(SumOverI("3"), X("i"), Y("i"), MarginHere, " = (1)(4) + (3)(6) + (2)(5)");
  WriteText(" = 4 + 18 + 10 = ", In(Yellow, "32"));
  PlacePenBelow(40, 60);
  WriteLine(ProductOfSums("3", "i", "3"), MarginHere, " = (1 + 3 + 2) (4 + 6 + 5)");
  WriteText(" =  (6)(15)  =  ", In(Yellow, "90"));
  PlacePen(40, 260);
  WriteLine("As we can see, both of the above");
  WriteLine("expressions result in ", Underlined("different"));
  WriteText("answers.");
  WaitForEnterAndClear();
}

// The two full expansions below the frame show where the sides part: one squares each term before
// adding, the other squares the finished sum.
void StateSumOfSquares() {
  StartRule(5, 639, 192);
  WriteLine("In general, a sum of squared terms is");
  WriteText(Underlined("not equal"), " to the square of the sum of");
  PlacePen(40, 96);
  WriteText("the terms. That is,");
  PlacePen(200, 148);
  WriteSumOfSquaresRule();
  StartText(0, 218);
  WriteText("In detail, ");
  WriteText(In(White, SumOverI("n"), SquareOf("X", "i"), "  = ", SquareOf("X", "1"), " + ",
               SquareOf("X", "2"), " + ... + ", SquareOf("X", "n")));
  NewLine(2);
  WriteLine(Underlined("differs"));
  WriteText(Underlined("from"), "      ");
  WriteText(In(White, Squared(SumOverI("n"), X("i")), " = ",
               Squared(X("1"), " + ", X("2"), " + ... + ", X("n"))));
  WaitForEnterAndClear();
}

// For 2, 3 and 5 the squares add up to 4 + 9 + 25 = 38, while the square of the total 10 is 100.
void WorkSumOfSquares() {
  StartPage(20, 17);
  WriteLine("Let's illustrate this rule with");
  WriteLine("an example.");
  NewLine(1);
  WriteText("Suppose ", X("1"), " = 2, ", X("2"), " = 3 and ", X("3"), " = 5.");
  PlacePenBelow(20, 35);
  WriteText("Then  ", SumOverI("3"), SquareOf("X", "i"), MarginHere);
  WriteLine(" = 2", Sup("2"), " + 3", Sup("2"), " + 5", Sup("2"));
  WriteText(" = 4 + 9 + 25 = ", In(Yellow, "38"), ",");
  PlacePenBelow(20, 40);
  // MarginHere is set anew for this formula, so the line with 100 starts under its own equals sign
  // and not under that of the 38.
  WriteLine("but ", Squared(SumOverI("3"), X("i")), MarginHere, " = ", Squared("2 + 3 + 5"));
  WriteText(" = 10", Sup("2"), " = ", In(Yellow, "100"), ".");
  NewLine(3);
  PlacePen(20, GetY());
  WriteLine("Clearly, the two quantities");
  WriteText("above are ", Underlined("unequal"), ".");
  WaitForEnterAndClear();
}

// The framed statement stays while three remarks take turns below it, starting from TextY = 245,
// which is clear of the frame's bottom edge at 227.
void StateOutsideFactor() {
  constexpr int TextY = 245;
  StartRule(6, 639, 227);
  WriteLine("If, in a double summation involving a");
  WriteLine("product of variables, one variable");
  WriteLine("involves only the outside index of");
  WriteLine("summation, it can be factored outside");
  WriteText("of the other summation. For example,");
  PlacePen(160, 183);
  WriteText(SumOverI("n"), SumOverJ("m"), X("i"), Y("j"), " = ", ProductOfSums("n", "j", "m"));
  StartText(20, TextY);
  WriteLine("In the example above, the variable X");
  WriteLine("involves only the index i so it can be");
  WriteText("placed ", Underlined("before"), " the summation over j.");
  WaitForEnter();

  // Rule 4 is repeated here because the two are easily confused: there both variables share the
  // index i, while here X depends on i alone and Y on j alone.
  ReplaceText(40, TextY);
  WriteLine("Note that this is quite different");
  WriteText("from rule 4 which stated that");
  PlacePen(80, 297);
  WriteSumOfProductsRule();
  WaitForEnter();

  ReplaceTextFrom(TextY, 60, 253);
  WriteText("Let's look at an example.");
  WaitForEnterAndClear();
}

// The clearing starts a line higher, to take the upper limits of a sum with it.
void StartRemark() {
  // Clearing begins at 271 - 18 = 253, so the working has to stay above that height. Its lowest
  // line is at 210.
  ClearFrom(40, RemarkY - 18);
  PlacePen(40, RemarkY);
}

// The working grows at the top, one step for each remark at the bottom. Writing out i = 1 and i =
// 2 turns the double sum into two sums over j, rule 2 brings the 3 and the 4 to the front, and the
// Y values 2 + 5 + 1 = 8 finish it: 24 + 32 = 56.
void WorkDoubleSumOfProducts() {
  StartPage(20, 17);
  WriteLine("Suppose  ", X("1"), " = 3, ", X("2"), " = 4,");
  WriteText("    and  ", Y("1"), " = 2, ", Y("2"), " = 5, ", Y("3"), " = 1.");
  StartRemark();
  WriteText("First we'll compute ", SumOverI("n"), SumOverJ("m"), X("i"), Y("j"), ".");
  WaitForEnter();

  PlacePen(10, 96);
  WriteText(SumOverI("2"), SumOverJ("3"), X("i"), Y("j"));
  StartRemark();
  WriteLine("Let i=1 and i=2 and substitute the");
  WriteText("values for X", Sub("1"), " and ", X("2"), " above.");
  // The remark comes first and the step follows after a pause, so the student knows what to look
  // for in the formula.
  Pause(200);
  PlacePen(120, 96);
  WriteText("= ", SumOverJ("3"), "3", Y("j"), " + ", SumOverJ("3"), "4", Y("j"));
  WaitForEnter();

  StartRemark();
  WriteLine("Rule 2 stated that we can bring the");
  WriteText("constant terms out of the summations.");
  Pause(200);
  // This step continues on the line at y = 96 to the right of the previous one, so the text
  // written from x = 120 must end before 340.
  PlacePen(340, 96);
  WriteText("=  3", Gap(4), SumOverJ("3"), Y("j"), " + 4", Gap(4), SumOverJ("3"), Y("j"));
  WaitForEnter();

  StartRemark();
  WriteLine("Now substitute the values for the Y");
  WriteText("variable and complete the arithmetic.");
  Pause(200);
  PlacePen(120, 140);
  WriteText("= 3(2+5+1) + 4(2+5+1)");
  Pause(100);
  PlacePen(120, 166);
  WriteText("= 3(8) + 4(8) = 24 + 32 = ", In(Yellow, "56"));
  WaitForEnter();
}

// No new page is started, so WorkDoubleSumOfProducts has to run just before: its result of 56 must
// still be in view for the comparison. Here the X total 7 times the Y total 8 gives the same 56.
void WorkProductOfSums() {
  StartRemark();
  WriteText("Now let's compute ", ProductOfSums("2", "j", "3"));
  WaitForEnter();

  PlacePen(10, 210);
  WriteText(ProductOfSums("2", "j", "3"));
  StartRemark();
  WriteLine("By substituting the X and Y values");
  WriteText("and by simple arithmetic ...");
  Pause(200);
  PlacePen(120, 210);
  WriteText("= (3+4)(2+5+1) = (7)(8) = ", In(Yellow, "56"));
  // A pause takes the place of waiting for Enter, so the conclusion follows of its own accord.
  Pause(300);

  StartRemark();
  WriteLine("... as expected, we get the same");
  WriteText("result as the previous expression!");
  WaitForEnter();
}

}  // namespace

void PresentSumOfConstant() {
  StateSumOfConstant();
  ExplainSumOfConstant();
  WorkSumOfConstant();
}

void PresentConstantFactor() {
  StateConstantFactor();
  WorkConstantFactor();
}

void PresentDistribution() {
  StateDistribution();
  WorkDistribution();
}

// Belongs after PresentDistribution, as its pages refer to the previous rule and to the previous
// example's data.
void PresentSumOfProducts() {
  StateSumOfProducts();
  WorkSumOfProducts();
}

void PresentSumOfSquares() {
  StateSumOfSquares();
  WorkSumOfSquares();
}

// The last two calls share one screen and can't be swapped or separated.
void PresentOutsideFactor() {
  StateOutsideFactor();
  WorkDoubleSumOfProducts();
  WorkProductOfSums();
}
