/*
 * Leads in four steps from a class of 27 scores to the summation sign with varying limits. Each
 * public function starts its own page and clears it at the end, so none depends on what another
 * left on the screen. The text does depend on the order, since each step uses the symbols that the
 * one before introduced. The formulas are built from the first and last subscript, so a sum and
 * its written-out form can share the same numbers.
 */
#include "lessons/summation/tally01/story.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally01/notation.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/summation_sign.h"

namespace {

// Writes the first two terms and the last one, so 12 and 23 give X12 + X13 + ... + X23. The three
// terms differ only if last is at least first + 2.
Piece ScoresAdded(int first, int last) {
  return Joined(
      {X(IntToText(first)), " + ", X(IntToText(first + 1)), " + ... + ", X(IntToText(last))});
}

// Both limits and the expansion come from the same two numbers and therefore agree. The pen stays
// on the formula's line, from which the caller measures the distance to its next paragraph.
void WriteExampleSum(int first, int last) {
  PlacePenBelow(80, 35);
  WriteText(In(LightCyan, SumOfX("i=" + IntToText(first), IntToText(last))),
            " ( = ", ScoresAdded(first, last), "  ).");
}

}  // namespace

void IntroduceTheClass() {
  StartPage(0, 17);
  WriteLine("Suppose that a teacher has given an");
  WriteLine("arithmetic test to a class of");
  WriteText("27 students.");
  NewLine(2);
  WriteLine("When the tests have been marked there");
  WriteLine("are 27 scores, one for each student");
  WriteText("in the class.");
  NewLine(2);
  WriteLine("Let's use the symbol X to stand for a");
  WriteLine("score on the test. To refer to the");
  WriteLine("scores of individual students, we");
  WriteText("attach integer subscripts to the X.");
  WaitForEnterAndClear();
}

void NumberTheScores() {
  StartPage(0, 17);
  WriteLine("If we number the students from 1 to");
  WriteLine("27, we can then represent the entire");
  WriteText("set of scores by");
  PlacePenBelow(0, 17);
  for (int row = 0; row < 3; ++row) {
    PlacePenBelow(50, 17);
    // Row 0 holds scores 1 to 9, and the last place of row 2 is 9 * 2 + 9 = 27.
    for (int place = 1; place <= 9; ++place) WriteText(" ", Score(9 * row + place));
  }
  PlacePenBelow(0, 43);
  WriteLine("where ", X("i"), " represents the score obtained");
  WriteLine("by student number i.");
  NewLine(1);
  WriteLine("For example, ", X("13"), " denotes the score");
  WriteText("obtained by student 13.");
  WaitForEnterAndClear();
}

void IntroduceTheSign() {
  StartPage(0, 0);
  WriteLine("Suppose we wish to find the ", Underlined("total"));
  WriteLine("score for the class. We would simply");
  WriteText("add up the 27 scores. That is,");
  PlacePenBelow(0, 35);
  WriteText(In(LightCyan, "total score = ", ScoresAdded(1, 27)));
  PlacePenBelow(0, 35);
  WriteLine("To simplify this equation, we use the");
  WriteLine("symbol ", WriteSummationSign, " (Greek capital letter sigma)");
  WriteLine("to denote the operation of addition.");
  WriteText("That is,");
  PlacePenBelow(80, 35);
  WriteText(In(LightCyan, ScoresAdded(1, 27), " = ", SumOfX("i=1", "27")));
  PlacePenBelow(0, 61);
  // At the edge of the screen the sign has to make room for its lower limit.
  WriteText(Sum("i=1", "27"), X("i"), Gap(10), MarginHere);
  WriteLine("means to add the 27 values");
  WriteLine("of variable X, starting with ", X("1"));
  WriteText("and ending with ", X("27"), ".");
  WaitForEnterAndClear();
}

// The three examples share one page: the first two waits leave the text in place, and each new
// paragraph is placed below the formula before it.
void ShowThreeSums() {
  StartPage(0, 8);
  WriteLine("So, we represent the sum of scores");
  WriteText("of all the students by -");
  WriteExampleSum(1, 27);
  WaitForEnterNoSnapshot();

  PlacePenBelow(0, 43);
  WriteLine("Similarly, we represent the sum of");
  WriteText("scores of the first 20 students by -");
  WriteExampleSum(1, 20);
  WaitForEnterNoSnapshot();

  PlacePenBelow(0, 43);
  WriteLine("Likewise, for the total of the scores");
  WriteText("of students 12 to 23, inclusive ...");
  WriteExampleSum(12, 23);
  WaitForEnterAndClear();
}
