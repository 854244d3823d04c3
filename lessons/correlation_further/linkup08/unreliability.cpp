/*
 * Presents a short topic on how unreliable measurement lowers a correlation: a title, a page that
 * works through a reading test, and a page of conclusions. Each page waits for Enter and then
 * clears the window, so the next one starts empty and the order of the calls is the order of the
 * argument.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"

namespace {

void ExplainUnreliableReadingTest() {
  StartPage(0, 61);
  WriteLine("If variables are unreliable, this");
  WriteLine("can decrease the true correlation.");
  NewLine(1);
  WriteLine("For example, if a reading test were");
  WriteLine("unreliable (i.e., the scores obtained");
  WriteLine("one day were not comparable with those");
  WriteLine("obtained on a subsequent day) then any");
  WriteLine("correlation of this reading test with");
  WriteText("another variable will be underestimated.");
  WaitForEnterAndClear();
}

void ConcludeUnreliability() {
  WriteConclusionsHeading(8);
  StartText(0, 140);
  WriteLine("One should be wary of interpreting a");
  WriteLine("correlation coefficient if the scores");
  WriteText("for either variable are unreliable.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentUnreliability() {
  ShowTopicTitle(90, {"Effects", "of", "Unreliability"});
  ExplainUnreliableReadingTest();
  ConcludeUnreliability();
}
