// Rules that simplify the evaluation of summations.
#include "lessons/summation/tally03/colours.h"
#include "lessons/summation/tally03/parentheses_rule.h"
#include "lessons/summation/tally03/rule_quiz.h"
#include "lessons/summation/tally03/rules_summary.h"
#include "lessons/summation/tally03/six_rules.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void ShowSummationRulesTitle() {
  WriteTitle(LightCyan, 70, {"The Interpretation", "   and Use of", "the Summation Sign"});
  StartText(40, 210);
  WriteLine("  3 - Some rules to simplify");
  WriteText("     calculations of summations.");
  WaitForEnterAndClear();
}

void IntroduceTheRules() {
  StartPage(40, 35);
  WriteLine("In the first 2 lessons you saw how");
  WriteLine("to evaluate both single and double");
  WriteLine("summations.");
  NewLine(1);
  WriteLine("In this lesson you will be shown");
  WriteLine("some rules which may simplify the");
  WriteLine("calculations that are involved.");
  NewLine(1);
  WriteLine("After all of the rules have been");
  WriteLine("presented, there will be a short");
  WriteLine("quiz on evaluating summations, where");
  WriteText("you may make use of the rules.");
  WaitForEnterAndClear();
}

// Ends in Pause and not in WaitForEnterAndClear as the pages before it do, so this function itself
// leaves its words in the window when the quiz begins.
void AnnounceQuiz() {
  ClearWindow();
  UseAccentColour();
  SetTextSize(3);
  PlacePen(40, 140);
  WriteText("Now for the quiz ...");
  Pause(200);
}

}  // namespace

// Runs the lesson from start to end, one blocking step after another: title, introduction, the six
// rules in their numbered order, the quiz, and last the parentheses rule, which the student meets
// only after the quiz.
void Tally03Main() {
  StartLesson("tally03");
  ShowSummationRulesTitle();
  IntroduceTheRules();
  PresentSumOfConstant();
  PresentConstantFactor();
  PresentDistribution();
  PresentSumOfProducts();
  PresentSumOfSquares();
  PresentOutsideFactor();
  // Comes after the sixth rule and before the quiz, in which the introduction has told the student
  // that the rules may be used.
  FinishRulesAndEnableSummaryKey();
  AnnounceQuiz();
  RunRuleQuiz();
  PresentParenthesesRule();
  EndLesson();
}
