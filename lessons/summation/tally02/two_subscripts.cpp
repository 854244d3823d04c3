/*
 * Explains why a second subscript is useful and then puts it to work on a matrix of three
 * treatment groups. Four screens of text come first, and each is cleared when Enter is pressed.
 * BuildTheMatrix then draws a matrix that stays on the screen: the later steps replace the text to
 * its right and repaint its columns in place. They therefore depend on BuildTheMatrix having run
 * and on TreatmentLayout being used throughout.
 */
#include "lessons/summation/tally02/two_subscripts.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "lessons/summation/tally02/sums.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void RecallSingleSubscript() {
  StartPage(0, 17);
  WriteLine("In the first lesson, an arithmetic test");
  WriteLine("was given to a class of 27 students.");
  NewLine(1);
  WriteLine("We used the symbol X for a score on");
  WriteLine("the test, and subscripts to identify");
  WriteLine("the individual students.");
  NewLine(1);
  WriteLine("That is, ", X("i"), " represented the arithmetic");
  WriteLine("test score obtained by student i.");
  NewLine(1);
  WriteLine("For example, student number 8 got a");
  WriteText("score of ", X("8"), ".");
  WaitForEnterAndClear();
}

void DivideTheClass() {
  StartPage(0, 17);
  WriteLine("Now suppose that we wish to compare");
  WriteLine("three methods of teaching arithmetic.");
  NewLine(1);
  WriteLine("We divide the 27 students at random");
  WriteLine("into three groups of 9, and each group");
  WriteLine("is given a different teaching method,");
  WriteLine("or treatment.");
  NewLine(1);
  WriteLine("At the end of the year, all of the");
  WriteText("students take the arithmetic test.");
  WaitForEnterAndClear();
}

void ShowOneSubscriptFallsShort() {
  StartPage(0, 70);
  WriteLine("We could still use one subscript to");
  WriteLine("identify each student.");
  NewLine(1);
  WriteLine("That is, ", X("i"), " could represent the score");
  WriteLine("obtained by student i.");
  NewLine(1);
  WriteLine("However, it would be more useful if");
  WriteLine("our notation showed the student's");
  WriteText("treatment group as well.");
  WaitForEnterAndClear();
}

void IntroduceSecondSubscript() {
  StartPage(0, 5);
  WriteLine("The solution is to use two subscripts:");
  NewLine(1);
  WriteLine(In(ColumnColour, "  - one to indicate which treatment"));
  WriteText(In(ColumnColour, "    group the student belonged to"));
  NewLine(2);
  WriteText("               and");
  NewLine(2);
  WriteLine(In(RowColour, "  - one to indicate the student's"));
  WriteText(In(RowColour, "    number within that group."));
  NewLine(3);
  // The three colours are for the letter, the first subscript and the second. They repeat those of
  // the two points above, so i appears in the colour of the student's number and j in that of the
  // treatment.
  WriteText("So, let's use  ", DoubleSubscripted("i", "j", {LightGrey, RowColour, ColumnColour}));
  PlacePenBelow(0, 30);
  WriteLine("   where ", In(ColumnColour, "j "), "identifies the treatment");
  WriteLine("            group number (1 to 3)");
  PlacePenBelow(0, 10);
  WriteLine("     and ", In(RowColour, "i "), "identifies the student");
  WriteLine("           number within the group");
  WriteText("           (1 to 9)");
  WaitForEnterAndClear();
}

// Takes the heading's x from the layout, so that the number stays above its column if the layout
// changes. Groups count from 1, like the columns.
void DrawGroup(int group) {
  PlacePen(ColumnX(TreatmentLayout, group), 26);
  WriteText(In(Yellow, group));
  DrawMatrixColumn(TreatmentLayout, group, Plain);
}

// The pauses leave time to read an announcement before its column appears. The last step waits
// without clearing, since SumOneGroup needs the finished matrix.
void BuildTheMatrix() {
  StartPage(200, 35);
  WriteLine("Let's illustrate this");
  WriteLine("technique by drawing a");
  WriteText("matrix of the data.");
  Pause(150);
  DrawDivider(170);
  PlacePen(200, 122);
  WriteLine("First draw the data from");
  WriteText("treatment group 1.");
  Pause(200);
  // The heading belongs to all three columns but is written just before the first, so that it
  // doesn't appear while the student is still reading the introduction.
  PlacePen(0, 0);
  WriteText(In(Yellow, "TREATMENT"));
  DrawGroup(1);
  Pause(100);
  PlacePen(200, 183);
  WriteLine("Then draw the data from");
  WriteText("treatment group 2.");
  Pause(150);
  DrawGroup(2);
  Pause(100);
  PlacePen(200, 253);
  WriteLine("Finally, draw the data");
  WriteText("from treatment group 3.");
  Pause(150);
  DrawGroup(3);
  WaitForEnter();
}

// The lines written above the spelled-out terms and above the sigma formula. What follows them in
// SumOneGroup stands at fixed heights, so additional lines could run into it.
struct GroupWording {
  const char* total[2];
  const char* notation[3];
};

// One entry per group, in group order. The loop in PresentTwoSubscripts runs to ColumnCount, so
// another column would need another entry here.
constexpr GroupWording GroupWordings[] = {
    {{"We compute the total", "score for group 1 as:"},
     {"Let's make use of the", "sigma notation and", "represent this sum by"}},
    {{"Likewise, for group", "2 the total score is"},
     {"Again we make use of", "sigma notation and", "represent this sum by"}},
    {{"For treatment group", "3 the total score is"},
     {"As you'd probably now", "expect, we represent", "this sum by"}},
};

// Shows one group's sum in two forms, first as written-out terms and then in sigma notation, with
// the group's column highlighted in between.
void SumOneGroup(int group) {
  // Groups count from 1 and the array from 0, so group 3 uses entry 2.
  const GroupWording& wording = GroupWordings[group - 1];
  StartCommentary(200, 5);
  for (const char* line : wording.total) WriteLine(line);
  PlacePen(200, 61);
  WriteText(In(LightCyan, " ", ColumnTerms(group, " + ... + ")));
  Pause(100);
  // Comes after the terms and a pause, so that the eye is led from the formula to the numbers it
  // stands for.
  DrawMatrixColumn(TreatmentLayout, group, Highlighted);
  Pause(100);
  PlacePen(200, 96);
  for (const char* line : wording.notation) WriteLine(line);
  PlacePen(310, 183);
  WriteText(In(White, ColumnSum(group)));
  PlacePen(200, 236);
  WriteLine("We sum over the first");
  WriteLine("subscript, i, from 1 to 9");
  WriteLine("while the second one, j,");
  WriteText("stays fixed at ", group, ".");
  WaitForEnter();
  // Takes the highlight off before the next group starts; otherwise the columns already dealt with
  // would stay lit beside the current one.
  DrawMatrixColumn(TreatmentLayout, group, Plain);
}

// Writes the group's formula and recolours its column with the same ColumnMarked scheme, so the
// fixed subscript matches in both places. Unlike SumOneGroup it leaves the column marked: after
// three calls all groups can be compared.
void MarkFixedSubscript(int group, int y) {
  PlacePen(200, y);
  WriteText("for group ", group, ",  ", MarkedColumnSum(group));
  DrawMatrixColumn(TreatmentLayout, group, ColumnMarked);
}

void EmphasizeFixedSubscript() {
  StartCommentary(200, 17);
  WriteLine("To emphasize how the");
  WriteLine("three group sums are");
  WriteLine("formed, let's highlight");
  WriteLine("the fixed ", In(ColumnColour, "j"), " subscript.");
  NewLine(1);
  WriteText("So, we have ...");
  MarkFixedSubscript(1, 148);
  Pause(200);
  MarkFixedSubscript(2, 210);
  Pause(200);
  MarkFixedSubscript(3, 280);
  WaitForEnter();
}

}  // namespace

// The first four steps leave an empty window, and those from BuildTheMatrix on share one screen.
// EmphasizeFixedSubscript comes last because it leaves the columns marked.
void PresentTwoSubscripts() {
  RecallSingleSubscript();
  DivideTheClass();
  ShowOneSubscriptFallsShort();
  IntroduceSecondSubscript();
  BuildTheMatrix();
  for (int group = 1; group <= ColumnCount; ++group) SumOneGroup(group);
  EmphasizeFixedSubscript();
}
