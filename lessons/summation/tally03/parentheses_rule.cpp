/*
 * Leads the student from a plain statement of the rule on parentheses, through examples with
 * numbers, single sums and double sums, to a quiz and the closing page. The pages run strictly in
 * sequence and wait for Enter before they move on. Within a page, a formula stays at the top while
 * the explanation under it is replaced. The one branch is the offer of a review, which repeats all
 * the teaching pages before the quiz.
 */
#include "lessons/summation/tally03/parentheses_rule.h"

#include "lessons/summation/tally03/formulas.h"
#include "lessons/summation/tally03/matrix_examples.h"
#include "lessons/summation/tally03/parentheses_quiz.h"
#include "lessons/summation/tally03/quizzing.h"

namespace {

void StateParenthesesRule() {
  StartPage(10, 35);
  WriteLine("In addition to the six rules we");
  WriteLine("have just studied, there is another");
  WriteLine("rule concerned with summations :");
  NewLine(2);
  SetPenColor(Yellow);
  WriteLine("If parentheses are used to indicate");
  WriteLine("that an operation is to be performed");
  WriteLine("on the entire quantity within the");
  WriteLine("parentheses, always first evaluate");
  WriteLine("the quantity within the parentheses.");
  NewLine(2);
  UseNormalColour();
  WriteLine("Let's illustrate this rule with");
  WriteText("a simple example ...");
  WaitForEnterAndClear();
}

// Writes at the end of an expression, which then ends further right.
void Extend(ScreenPoint& end, auto... pieces) {
  // The caller's point moves along with the text, so an expression can be continued after
  // something else has been written elsewhere. Only x is updated, so the pieces must stay on one
  // line.
  PlacePen(end.x, end.y);
  WriteText(pieces...);
  end.x = GetX();
}

// The two expressions stay at the top while the explanation from TextY down changes. The first
// grows from (2 + 3) squared to 5 squared and then 25, the second to 4 + 9 = 13, and the two
// points remember where each of them ends.
void WorkSimpleExample() {
  ScreenPoint first = {40, 62};
  ScreenPoint second = {40, 88};
  constexpr int TextY = 193;
  StartPage(40, 8);
  WriteText("Consider these two expressions :");
  Extend(first, "     1.  ", Squared("2 + 3"));
  Extend(second, "     2.   2", Sup("2"), " + 3", Sup("2"));
  PlacePen(10, TextY);
  WriteLine("In the first expression, parentheses");
  WriteLine("are used to indicate that the entire");
  WriteLine("quantity within the parentheses is");
  WriteLine("to be squared.");
  NewLine(1);
  WriteLine("Therefore, we must first perform the");
  WriteText("addition to get the sum of 5. ");
  // The pause gives time to read the sentence before the expression above gains its next step.
  Pause(300);
  Extend(first, " = ", Squared("5"));
  WaitForEnter();

  // Clearing starts at TextY, which is 193, so the expressions at 62 and 88 survive the change of
  // text.
  ReplaceTextFrom(TextY, 10, TextY + 17);
  WriteLine("We then square this quantity to");
  WriteLine("get the value of the complete");
  WriteText("expression, which is 25.");
  Pause(200);
  Extend(first, " = 25");
  WaitForEnter();

  ReplaceTextFrom(TextY, 10, TextY + 17);
  WriteLine("The second expression is quite");
  WriteLine("different. Here we must square");
  WriteLine("both 2 and 3 ", Underlined("before"), " we sum them.");
  NewLine(1);
  WriteLine("Here the value of the expression");
  WriteText("is 2", Sup("2"), " + 3", Sup("2"), " = 4 + 9 = 13.");
  Pause(300);
  Extend(second, " = 4 + 9 = 13");
  WaitForEnter();

  ReplaceTextFrom(TextY, 10, TextY + 17);
  WriteLine("This example shows how parentheses");
  WriteLine("are used to indicate that an operation");
  WriteLine("(squaring) is to be performed on a");
  WriteLine("quantity (2+3), which we must find");
  WriteLine("before the complete expression can");
  WriteText("be evaluated.");
  WaitForEnter();

  ReplaceTextFrom(TextY, 10, TextY + 35);
  WriteLine("Whenever parentheses are used for");
  WriteLine("this purpose, ", In(Yellow, Underlined("always first evaluate")));
  WriteLine(In(Yellow, Underlined("the quantity within the parentheses")));
  WriteLine("just as we did in the first expression");
  WriteText("above.");
  WaitForEnterAndClear();
}

// With X values 1, 2 and Y values 3, 4 the first expression gives 4 + 6 = 10, the same as 3 + 7,
// so rule 3 can split it. The second gives 16 + 36 = 52, and its parentheses have to be worked out
// term by term.
void CompareSingleSums() {
  constexpr int TextY = 140;
  StartPage(40, 0);
  WriteLine("Consider these two expressions :");
  NewLine(2);
  WriteText("     1. ", SumOverI("n"), "(", X("i"), " + ", Y("i"), ")");
  PlacePenBelow(40, 43);
  WriteText("     2. ", SumOverI("n"), Squared(X("i"), " + ", Y("i")));
  PlacePen(40, TextY);
  WriteLine("In the first expression, parentheses");
  WriteLine("are used merely to indicate that we");
  WriteLine("are to sum over both X ", Underlined("and"), " Y.");
  NewLine(1);
  WriteLine("Rule 3 states that we can simplify");
  WriteText("this expression by rewriting it as");
  PlacePenBelow(160, 35);
  WriteText(SumOverI("n"), X("i"), " + ", SumOverI("n"), Y("i"));
  WaitForEnter();

  // Both formulas must remain above TextY, as this text goes on to explain the second one.
  ReplaceTextFrom(TextY, 40, TextY + 5);
  WriteLine("However, in the second expression,");
  WriteLine("the parentheses are used to indicate");
  WriteLine("that each sum X", Sub("i"), "+", Y("i"), " is to be squared ");
  WriteLine(Underlined("first"), " and ", Underlined("then"), " we must total the");
  WriteText("n resulting squared terms.");
  WaitForEnter();
}

void IntroduceDoubleSums() {
  StartPage(40, 70);
  WriteLine("You are more likely to have trouble");
  WriteLine("with parentheses when they occur");
  WriteText("within ", Underlined("double"), " summations.");
  PlacePenBelow(40, 43);
  WriteLine("Let's now proceed by examining the");
  WriteLine("most common types of double summation");
  WriteText("expressions containing parentheses.");
  WaitForEnterAndClear();
}

void RestateParenthesesRule() {
  StartPage(0, 52);
  WriteLine("You should have no problems evaluating");
  WriteLine("expressions which contain parentheses");
  WriteLine(In(Yellow, Underlined("as long as you first compute the value")));
  WriteText(In(Yellow, Underlined("of the quantity within the parentheses")), ".");
  PlacePenBelow(0, 61);
  WriteLine("Let's look at an example which is a");
  WriteLine("little more complex than those which");
  WriteText("we have seen so far.");
  WaitForEnterAndClear();
}

// True sends the student through the whole rule again. The last NewLine leaves the pen on the line
// where AskYesNo puts its prompt.
bool OfferReview() {
  StartPage(80, 20);
  WriteLine("Now you should be ready for");
  WriteLine("a short quiz involving double");
  WriteLine("summations and parentheses.");
  NewLine(1);
  WriteLine("Before the quiz you may review");
  WriteLine("the material on the rule about");
  WriteLine("parentheses.");
  NewLine(1);
  WriteLine("Would you like to review before");
  WriteLine("the quiz? ");
  NewLine(1);
  return AskYesNo();
}

// The five expressions promised here are those of RunParenthesesQuestionSet, so this text has to
// change if that list does.
void IntroduceTheQuiz() {
  StartPage(80, 70);
  WriteLine("Now for the quiz.");
  NewLine(1);
  WriteLine("You will be shown a data matrix,");
  WriteLine("X, and asked to evaluate five");
  WriteLine("different expressions. ");
  NewLine(1);
  WriteLine("You will have the opportunity to");
  WriteLine("repeat the quiz using different");
  WriteLine("data matrices as many times as");
  WriteText("you like.");
  WaitForEnter();
}

void ShowClosingPage() {
  StartPage(20, 35);
  WriteLine("That completes this lesson, the last");
  WriteLine("of the three lessons on summations.");
  NewLine(1);
  WriteLine("You should now be able to evaluate");
  WriteLine("most summations you come across,");
  WriteLine("as long as you remember to follow");
  WriteLine("the rules that were presented in");
  WriteText("this lesson.");
  NewLine(3);
  WriteText(In(Yellow, "... and that just about \"sums it up\" !"));
  WaitForEnter();
}

}  // namespace

// WorkSquaredColumnTotals relies on the matrix that WorkSquaredRowTotals leaves on the screen, so
// nothing may come between them. The pages run once before the review is offered, and a yes starts
// again from the first. The quiz and the closing page stand outside the loop, so a review does not
// repeat them.
void PresentParenthesesRule() {
  do {
    StateParenthesesRule();
    WorkSimpleExample();
    CompareSingleSums();
    IntroduceDoubleSums();
    CompareThreeDoubleSums();
    RestateParenthesesRule();
    WorkSquaredRowTotals();
    WorkSquaredColumnTotals();
  } while (OfferReview());
  IntroduceTheQuiz();
  RunParenthesesQuiz();
  ShowClosingPage();
}
