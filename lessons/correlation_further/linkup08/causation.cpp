/*
 * Teaches by a run of pages that a correlation does not show a cause, and waits for ENTER between
 * them. PresentCausation is the way in and fixes the order: first the claim, then an example, then
 * the question of direction, then the conclusions. The one question put to the student has no
 * right answer, so the text after it is the same for any choice.
 */
#include "lessons/correlation_further/linkup08/choice_key.h"
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"

namespace {

void StateThatCorrelationIsNotCause() {
  StartPage(70, 105);
  WriteLine("The fact that two variables are");
  WriteLine("correlated does not necessarily");
  WriteLine("imply that there is a causal link");
  WriteText("between them.");
  SetPenColor(LightRed);
  // Drawn after the text and in its own colour; its edges, 40 to 610 and 70 to 210, have to be
  // kept in step with the text that starts at 70, 105.
  DrawFrame(40, 70, 610, 210, 5);
  WaitForEnterAndClear();
}

void ExplainHeightsOfCouples() {
  StartPage(0, 17);
  WriteLine("For example, the correlation between");
  WriteLine("the heights of married women and the");
  WriteLine("heights of their husbands is large");
  WriteLine("and positive.");
  NewLine(1);
  WriteLine("However, it would be silly to conclude");
  WriteLine("that the height of the wife \"causes\"");
  WriteLine("the height of the husband or vice versa.");
  NewLine(1);
  WriteLine("Rather, the high correlation occurs ");
  WriteLine("because of personal preferences in");
  WriteText("our society.");
  WaitForEnterAndClear();
}

// Its last line announces the example, so AskWhatCausedWhat must be the next screen.
void ExplainThatDirectionIsUnknown() {
  StartPage(0, 105);
  WriteLine("Even if there does exist a causal");
  WriteLine("link between two variables, a");
  WriteLine("correlation coefficient cannot tell");
  WriteLine("us which one \"caused\" the other.");
  NewLine(2);
  WriteText("Consider the following example ...");
  WaitForEnterAndClear();
}

// Any of the four may be true, so the answer is not judged.
void AskWhatCausedWhat() {
  // This text has lines of over 70 characters, against about 40 on the other pages, hence its own
  // size.
  SetTextSize(1);
  PlacePen(0, 20);
  WriteLine("Suppose we administer an intelligence test to a large group of students");
  WriteLine("and find that the correlation between anxiety while taking the test");
  // A negative sign says that high anxiety goes with low scores. That fits (a) and (b) equally
  // well, which is the point of the question.
  WriteLine("and performance on the test is large and negative (-.65).");
  NewLine(2);
  WriteLine("Which of the following do you believe?");
  NewLine(1);
  WriteLine("  (a) Anxiety affected test results.");
  WriteLine("      Students with high anxiety performed poorly on the test because of");
  WriteLine("      their fears. Low-anxiety students were not handicapped in this way");
  WriteLine("      and so they performed better.");
  NewLine(1);
  WriteLine("  (b) The test affected anxiety.");
  WriteLine("      Dull students become anxious when their intelligence is tested.");
  WriteLine("      On the other hand, bright students are confident about taking");
  WriteLine("      the test and do not become anxious.");
  NewLine(1);
  WriteLine("  (c) Neither a nor b.");
  NewLine(1);
  WriteLine("  (d) Both a and b.");
  NewLine(2);
  WriteText(In(White, "Answer a,b,c or d > "));
  SetDrawMode(DrawOpaque);
  // Both cases are listed, so b and B count alike. Which letter was chosen is not used afterwards.
  ReadChoiceKey("ABCDabcd", Beep);
  PlacePenBelow(0, 30);
  SetPenColor(Yellow);
  WriteLine("You may be correct. The important points to notice are:");
  NewLine(1);
  WriteLine("  - the correlation coefficient does not necessarily imply any causal link.");
  NewLine(1);
  WriteLine("  - if there is a causal link, the correlation coefficient");
  WriteText("    alone cannot show which variable \"caused\" which.");
  WaitForEnterAndClear();
}

void ExplainMeaningfulness() {
  StartPage(40, 70);
  WriteLine("All variables are related.");
  NewLine(1);
  WriteLine("However, most variables are not");
  WriteLine("meaningfully related.");
  NewLine(1);
  WriteLine("\"Meaningfulness\" comes from theory");
  WriteLine("and knowledge of the variables, not");
  WriteText("just from a number like 0.6.");
  WaitForEnterAndClear();
}

void ConcludeCausation() {
  WriteConclusionsHeading(8);
  StartText(0, 87);
  WriteLine("While correlation does not ", Underlined("directly"));
  WriteLine("establish a causal relationship,");
  WriteLine("it may aid in identifying causes.");
  NewLine(1);
  WriteLine("A causal relationship can usually");
  WriteLine("be inferred by follow-up experiments");
  WriteLine("or by the use of more sophisticated");
  WriteLine("statistical procedures (e.g., path");
  WriteText("analysis).");
  WaitForEnter();

  // Follows WaitForEnter rather than WaitForEnterAndClear, so the heading can stay for the second
  // page. That page has 11 lines against 9, blank ones included, and starts higher, at 70 instead
  // of 87.
  ReplaceText(0, 70);
  WriteLine("Even when it is meaningful to presume");
  WriteLine("a causal relationship, the correlation");
  // r is the covariance over the product of the deviations, and swapping X and Y changes neither,
  // so it has no direction to show.
  WriteLine("r", Sub("xy"), " by itself can tell us nothing about");
  WriteLine("whether X causes Y or Y causes X.");
  NewLine(1);
  WriteLine("It is possible that:");
  NewLine(1);
  WriteLine("- variables other than X and Y are");
  WriteLine("  responsible for the association.");
  NewLine(1);
  WriteText("- there may be multiple causes.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentCausation() {
  ShowTopicTitle(90, {"Causation", "and", "Correlation"});
  StateThatCorrelationIsNotCause();
  ExplainHeightsOfCouples();
  ExplainThatDirectionIsUnknown();
  AskWhatCausedWhat();
  ExplainMeaningfulness();
  ConcludeCausation();
}
