/*
 * Shows the six rules together on one page, first as a step of the lesson and later on demand.
 * FinishRulesAndEnableSummaryKey presents the page and then turns the key on, so that it works
 * only once the rules have been taught. RulesSummaryOnF5 shows the same page as a side page and
 * afterwards goes back to the interrupted one.
 */
#include "lessons/summation/tally03/rules_summary.h"

#include "lessons/summation/tally03/colours.h"
#include "lessons/summation/tally03/formulas.h"
#include "runtime/tally03_version/tally03_runtime.h"

namespace {

// Rules 1 to 3 go down the left column and 4 to 6 down the right.
void ListRule(int number, auto... formula) {
  // Rule 5 goes to x = 355 and, as (5 - 1) % 3 is 1, to y = 52 + 105 = 157, level with rule 2.
  PlacePen(number <= 3 ? 0 : 355, 52 + 105 * ((number - 1) % 3));
  WriteText(number, " ", In(Yellow, formula...));
}

void ShowRulesSummary() {
  StartPage(0, 0);
  UseAlertColour();
  SetUnderline(true);
  WriteCentered("Summary of Summation Rules");
  SetUnderline(false);
  UseNormalColour();
  const Piece sumOfX = Joined({SumOverI("n"), X("i")});
  ListRule(1, SumOverI("n"), "c = nc");
  ListRule(2, WriteConstantFactorRule);
  ListRule(3, SumOverI("n"), "(", X("i"), "+", Y("i"), ") = ", sumOfX, "+", SumOverI("n"), Y("i"));
  ListRule(4, WriteSumOfProductsRule);
  ListRule(5, WriteSumOfSquaresRule);
  // Without the gap of ProductOfSums, as this already ends at the edge of the screen.
  ListRule(6, SumOverI("n"), SumOverJ("m"), X("i"), Y("j"), " = ", sumOfX, SumOverJ("m"), Y("j"));
}

}  // namespace

void FinishRulesAndEnableSummaryKey() {
  StartPage(10, 105);
  WriteLine("Those are all the rules we'll be");
  WriteLine("discussing, so let's now have a");
  WriteLine("brief summary of them before we");
  WriteText("have a short quiz.");
  WaitForEnterAndClear();

  ShowRulesSummary();
  WaitForEnterAndClear();

  StartText(10, 105);
  WriteLine("At any time throughout this lesson");
  WriteLine("you can view the summary that was");
  WriteText("just presented by pressing the F5 key.");
  F5On = true;
  SetStatusSlot(SlotLesson, "F5", "-Show Rules");
  WaitForEnterAndClear();
}

void RulesSummaryOnF5() {
  // The state saved here has to reach LeaveSidePage, which needs it to restore the interrupted
  // page.
  const PenState interrupted = EnterSidePage();
  ShowRulesSummary();
  SetSlotVisibility(SlotHide, SlotHide, SlotHide, SlotHide);
  // Navigation keys are off just for this wait, and must come on again before the lesson resumes.
  NavKeysOff = true;
  WaitForEnterNoSnapshot();
  NavKeysOff = false;
  LeaveSidePage(interrupted);
}
