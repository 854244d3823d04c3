/*
 * Tells two scenes with pictures above and text below. StartCommentary replaces the text while the
 * class or the rooms stay up, until SayWhatAnovaTests clears the screen. The split and the scores
 * are drawn once in each telling that needs them and handed on, so that colours, queues, scores
 * and means agree. The steps must keep their order, because later ones erase figures that earlier
 * ones left.
 */
#include "lessons/anova/fratio01/story.h"

#include "lessons/anova/fratio01/classrooms.h"
#include "lessons/anova/fratio01/figures.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void ShowWholeClass() {
  StartPage(10, 213);
  WriteLine("Suppose we have a class of ", StudentCount, " students");
  WriteLine("at the beginning of the school year.");
  WriteLine("The classrooms only hold 20 students");
  WriteText("so we must split them into 2 groups.");
  DrawClass();
  WaitForEnter();
}

void AssignToGroups(const ClassSplit& inRedGroup) {
  StartCommentary(10, 213);
  WriteLine("Let's randomly assign each student");
  WriteLine("to one of two groups :");
  PlacePenBelow(10, 8);
  WriteLine("       the ", In(RedGroupColour, "red "), "group");
  WriteText("    or the ", In(BlueGroupColour, "blue "), "group.");
  Pause(50);
  ColourClass(inRedGroup);
  WaitForEnter();
}

void SeparateGroups(const ClassSplit& inRedGroup) {
  StartCommentary(10, 249);
  WriteText("Now we separate the two groups ...");
  Pause(100);
  // Needs the split that coloured the class, since students are erased in their group's colour.
  FormQueues(inRedGroup);
  Pause(50);
  // Adds a second line under the first, instead of starting the commentary anew, which would wipe
  // out the queues.
  PlacePen(10, 270);
  WriteText("and put them into a classroom.");
  Pause(100);
  // There is no wait after this; the moving students are the show, and the next text follows at
  // once.
  EnterClassrooms();
}

void DescribeTeaching() {
  StartCommentary(20, 220);
  WriteLine("During the year each group was");
  WriteLine("taught Reading independently.");
  NewLine(1);
  WriteLine("However, both groups had the same");
  WriteText("teacher and used the same classroom.");
  WaitForEnter();
}

void DescribeReadingTest() {
  StartCommentary(10, 227);
  WriteLine("At the end of the year an identical");
  WriteLine("reading test was given to every");
  WriteText("student in each group.");
  WaitForEnter();
}

// This asks for an opinion, so either one is right.
void AskExpectDifference(const char* id, const char* toNo, const char* toYes) {
  StartCommentary(10, 200);
  WriteLine("Would you expect one group to do");
  WriteLine(Underlined("significantly better"), " on the test");
  WriteText("than the other group ? ");
  // One try is enough, as both lists below are accepted. A reply in neither list is not counted
  // and brings the request for "Yes" or "No".
  SetMaxTries(1);
  SetCountUnrecognized(false);
  AddRightAnswer("no|n", toNo);
  // Naming a group, or being unsure, is taken as expecting a difference.
  AddRightAnswer("yes|y|blue|red|maybe|perhaps", toYes);
  SetUnrecognizedFeedback("Please respond \"Yes\" or \"No\".");
  AskQuestion(id);
}

void AskExpectDifferenceSameTeacher() {
  AskExpectDifference("quest1",
                      "Indeed, we have no reason to expect any differences. The two groups were "
                      "drawn at random and taught by the same teacher.",
                      "Since both groups have had the same teacher and were drawn at random, we "
                      "have no reason to expect differences.");
}

void AskExpectDifferenceSeating() {
  AskExpectDifference("quest2",
                      "You may be correct. However, it is possible that the effects of different "
                      "seating plans could cause the group scores to differ.",
                      "You may be correct. Indeed, it is possible that the effects of different "
                      "seating plans could cause the group scores to differ.");
}

void AnnounceScores(int y) {
  StartCommentary(10, y);
  WriteLine("The tests were marked with scores from");
  WriteLine("0 to 9. We indicate each student's");
  WriteText("score above.");
  Pause(100);
}

// Writes each name and its mean in the group's colour, to match the figures above. The text starts
// under the rooms, so the scores can still be compared with the means.
void ShowMeans(const TestResults& results, int decimals) {
  const auto writeMean = [&](Colour colour, const char* name, Real6 mean) {
    WriteLine("The mean for the ", In(colour, name), "group is ",
              In(colour, Real(mean, 0, decimals)), ".");
  };
  StartCommentary(10, 234);
  writeMean(RedGroupColour, "red ", results.red.mean);
  NewLine(1);
  writeMean(BlueGroupColour, "blue ", results.blue.mean);
  WaitForEnter();
}

void SayWhatAnovaTests(int y) {
  StartCommentary(10, y);
  WriteLine("ANOVA will enable us to test whether");
  WriteLine("or not there is a significant");
  WriteText("difference between these two means.");
  WaitForEnterAndClear();
}

void IntroduceSeatingPlan() {
  StartPage(10, 42);
  WriteLine("Now consider a second example. Suppose");
  WriteLine("that the class was separated at random");
  WriteLine("into a red group and a blue group just");
  WriteLine("as before, and that once again both");
  WriteLine("groups were taught Reading by the same");
  WriteLine("teacher.");
  NewLine(1);
  WriteLine("However, when teaching the ", In(BlueGroupColour, "blue "));
  WriteLine("group, the teacher used a different");
  WriteLine("seating plan for the students.");
  WriteLine("That is, the students were seated");
  WriteText("around the perimeter of the room.");
  WaitForEnterAndClear();
}

void ShowSeatingPlans() {
  DrawTwoSeatingPlans();
  // The screen was cleared before the rooms were drawn, so there is no old text to replace here.
  StartText(10, 234);
  WriteLine("Once again, at the end of the year,");
  WriteLine("identical reading tests were given");
  WriteText("to each student.");
  WaitForEnter();
}

}  // namespace

void TellSameTeacherStory() {
  ShowWholeClass();
  // Kept for the whole scene, because colouring and queueing must agree on who is in which group.
  const ClassSplit inRedGroup = SplitClass();
  AssignToGroups(inRedGroup);
  SeparateGroups(inRedGroup);
  DescribeTeaching();
  DescribeReadingTest();
  AskExpectDifferenceSameTeacher();
  AnnounceScores(234);
  // Equal targets put both means between 4 and 5, and they are never the same, so there is a small
  // gap for the closing question.
  const TestResults results = GenerateTwoGroups(4.5, 4.5);
  // The students must still be in the seats that EnterClassrooms gave them, as each is erased
  // before the score is written.
  ShowScoresInRows(results);
  WaitForEnter();
  // A mean is a whole sum divided by 20, such as 91 / 20 = 4.55, so two decimals show it exactly.
  ShowMeans(results, 2);
  SayWhatAnovaTests(220);
}

// Skips the split and the queues: the students appear already seated, since the first story has
// shown how the groups are formed.
void TellSeatingPlanStory() {
  IntroduceSeatingPlan();
  ShowSeatingPlans();
  AskExpectDifferenceSeating();
  AnnounceScores(225);
  // Each mean is less than 0.5 from its target, so red stays below 5 and blue above 5, and blue
  // comes out ahead.
  const TestResults results = GenerateTwoGroups(4.5, 5.5);
  ShowScoresInTwoSeatingPlans(results);
  WaitForEnter();
  ShowMeans(results, 1);
  SayWhatAnovaTests(225);
}
