/*
 * Works three examples on the class list, as tables in the upper part of the screen with a
 * commentary below that changes from step to step. Rows are printed through pointers to members of
 * Pupil, so the same few helpers can show scores or ranks, in class order or sorted.
 * CorrelateTheRanks computes the sums once and passes them to the table and then to the formula.
 * The steps within an example build on what the earlier ones left on the screen, so their order
 * matters.
 */
#include "lessons/correlation_further/linkup07/class_examples.h"

#include "lessons/correlation_further/linkup07/class_marks.h"
#include "lessons/correlation_further/shared/double_rule.h"
#include "toolkit/lesson_toolkit.h"

namespace {

constexpr const char* Reading = "         READING";
constexpr const char* Physics = "         PHYSICS";
constexpr const char* ScoreHeads = "STUDENT   SCORE";
constexpr const char* RankHeads = "STUDENT   RANK";

constexpr int RanksTop = 8;
// Commentary is replaced from this y down, so what is to stay, such as the double rule at 194, has
// to lie above it.
constexpr int CommentaryTop = 200;
constexpr int PhysicsRanksX = 400;

void WriteColumnHeads(const Piece& heads) {
  WriteLine(heads);
  PlacePenBelow(LeftMargin, 7);
}

void StartTable(int x, const char* subject, const char* heads) {
  SetTextSize(1);
  PlacePen(x, 0);
  WriteLine(subject);
  WriteColumnHeads(Underlined(heads));
}

// The name, and a number that ends in the given column.
Piece Row(const Pupil& pupil, Mark mark, int column = 13) {
  // The leading blank counts as part of the name: " FRED" has 5 characters, so the number gets a
  // width of 8, and " ETHEL" has 6 and leaves 7. Either way it ends in column 13.
  const Text255 name = Text255(" ") + pupil.name;
  return Joined({name, Int(pupil.*mark, column - name.Length())});
}

void WriteRows(const Pupils& pupils, Mark mark) {
  for (const Pupil& pupil : pupils) WriteLine(Row(pupil, mark));
}

void StartCommentary(int x, int y) {
  ReplaceTextFrom(CommentaryTop, x, y);
}

void IntroduceTheRanks() {
  StartPage(0, 201);
  WriteWrapped(
      "For example, suppose we had the class rankings on a reading test and a mathematics test for "
      "our class of 12 students.");
  NewLine(1);
  PlacePenBelow(0, 5);
  WriteLine("The data are in the table above,");
  WriteLine("where X = rank in reading");
  WriteText("  and Y = rank in mathematics.");
  SetTextSize(1);
  PlacePen(0, RanksTop);
  WriteColumnHeads(Underlined("STUDENT         X           Y"));
  for (const Pupil& pupil : ClassList) {
    // 17 and a further 12 make column 29, the places of X and Y in the heading.
    WriteLine(Row(pupil, &Pupil::readingRank, 17), Int(pupil.mathematicsRank, 12));
  }
  DrawDoubleRule(194, SolidLine);
  WaitForEnter();
}

void RecallTheFormula() {
  StartCommentary(0, 210);
  WriteText("Recall the Pearson correlation formula,");
  ShowPearsonFormula({}, 0, 250);
  WaitForEnter();
}

// The exponent stands over a blank, so that the underline runs on beneath it.
void WriteSquareInHead() {
  WriteText(Underlined(" "), Gap(-CharWidth()), Sup("2"));
}

void ListTheSums(const PearsonSums& sums) {
  StartNote(LightCyan, 390, 20);
  WriteLine("Let us list all the values");
  WriteText("required to compute r", Sub("xy"), ".");
  Pause(100);

  // The new table goes over the one from IntroduceTheRanks at the same place, so opaque text has
  // to blot out the old characters.
  SetDrawMode(DrawOpaque);
  PlacePen(0, RanksTop);
  WriteColumnHeads(Joined({Underlined("STUDENT         X     X"), WriteSquareInHead,
                           Underlined("     Y     Y"), WriteSquareInHead, Underlined("     XY")}));
  ScreenPoint lastRowEnd = {};
  for (const Pupil& pupil : ClassList) {
    const int x = pupil.readingRank;
    const int y = pupil.mathematicsRank;
    WriteText(Row(pupil, &Pupil::readingRank, 17), Int(x * x, 6), Int(y, 6), Int(y * y, 7),
              Int(x * y, 7));
    // Read before NewLine, while the pen is still at the end of the row; after the loop it gives
    // the rule its right-hand end.
    lastRowEnd = PenPosition();
    NewLine(1);
  }
  DrawLine(lastRowEnd.x + 8, lastRowEnd.y + 14, 0, lastRowEnd.y + 14);
  PlacePenBelow(0, 3);
  // The label is 10 characters long, so widths of 7, 6, 6, 7 and 7 end in columns 17, 23, 29, 36
  // and 43, as in the rows above.
  WriteLine(" Sums  ...", Int(sums.sumX, 7), Int(sums.sumOfXSquared, 6), Int(sums.sumY, 6),
            Int(sums.sumOfYSquared, 7), Int(sums.sumXY, 7));
  PlacePenBelow(0, 7);
  WriteText("Sums", Sup("2"), "  ...", Int(sums.squareOfSumX, 7), Int(sums.squareOfSumY, 12));
  StartText(0, 300);
  WriteLine("We will now substitute the actual");
  WriteText("values into the equation ...");
  WaitForEnter();
}

void FillInTheFormula(const PearsonSums& sums) {
  ClearFrom(0, CommentaryTop);
  ShowPearsonFormula({}, 0, 220);
  PearsonSums found;
  // Copies one value at a time from sums and redraws the formula after it, so the numbers appear
  // in the order of the list.
  for (const auto value :
       {&PearsonSums::n, &PearsonSums::sumXY, &PearsonSums::sumX, &PearsonSums::sumY,
        &PearsonSums::sumOfXSquared, &PearsonSums::squareOfSumX, &PearsonSums::sumOfYSquared,
        &PearsonSums::squareOfSumY}) {
    found.*value = sums.*value;
    ShowPearsonFormula(found, 0, 270, FormulaLabel::Erased);
    Pause(50);
  }
  PlacePen(0, 320);
  // A fixed text, not a computed result. The ranks give (12*598 - 6084) / (12*650 - 6084) =
  // 1092/1716 = 0.636; other ranks would need a new figure here and in InterpretTheResult.
  WriteText("   = ", In(Yellow, " 0.64"));
  WaitForEnter();
}

void InterpretTheResult() {
  PlacePen(480, 87);
  WriteText(In(Yellow, "r", Sub("xy"), "=.64"));
  StartCommentary(0, 220);
  WriteLine("Thus, there appears to be high degree");
  WriteLine("of relationship between class ranks");
  WriteText("in reading and in mathematics.");
  WaitForEnter();

  StartCommentary(0, 220);
  WriteLine("We could test this correlation");
  WriteLine("coefficient for significance just");
  WriteLine("as we'd test Pearson correlations.");
  NewLine(1);
  WriteText("(We learn how to do this in ", In(LightCyan, "LINKUP10"), ")");
  WaitForEnterAndClear();
}

// Writes over the third table with the same rows in the same order, and adds the new rank after
// the old.
void WriteAveragedRanks() {
  StartTable(PhysicsRanksX, Physics, RankHeads);
  for (const Pupil& pupil : InOrderOf(&Pupil::physicsRank)) {
    const Real6 rank = AveragedPhysicsRank(pupil);
    // Whole ranks are shown without a decimal, and the widths keep the units in line: " 6" and "
    // 2.5".
    const Piece newRank = rank == Trunc(rank) ? Real(rank, 2, 0) : Real(rank, 4, 1);
    WriteLine(Row(pupil, &Pupil::physicsRank), " -> ",
              In(IsTiedInPhysics(pupil) ? LightRed : LightGrey, newRank));
  }
}

}  // namespace

void RankTheReadingScores() {
  // Sorting by rank from 1 up gives the scores from highest to lowest.
  const Pupils sorted = InOrderOf(&Pupil::readingRank);
  StartTable(60, Reading, ScoreHeads);
  WriteRows(ClassList, &Pupil::readingScore);
  StartCommentary(10, 245);
  WriteLine(" The table above lists the scores");
  WriteLine(" obtained on a Reading test by 12");
  WriteText(" students.");
  WaitForEnter();

  StartCommentary(10, 210);
  WriteLine(" To rank the data, we must first");
  WriteLine(" arrange the scores into order.");
  NewLine(1);
  WriteLine(" Let's arrange them from the");
  WriteText(" highest to the lowest scores.");
  WaitForEnter();

  StartTable(240, Reading, ScoreHeads);
  for (const Pupil& pupil : sorted) {
    WriteLine(Row(pupil, &Pupil::readingScore));
    // Compares addresses to find the last row, so the loop variable must stay a reference. No
    // pause follows that row, as WaitForEnter comes next.
    if (&pupil != &sorted.back()) Pause(100);
  }
  WaitForEnter();

  StartCommentary(10, 236);
  WriteLine(" The final step is simply to");
  WriteText(" assign ranks from 1 to 12 ...");
  Pause(200);
  StartTable(440, Reading, RankHeads);
  WriteRows(sorted, &Pupil::readingRank);
  Pause(100);
  StartText(10, 288);
  WriteText("... and now we have ranked data!");
  WaitForEnterAndClear();
}

void CorrelateTheRanks() {
  const PearsonSums sums = SumsOfRanks();
  IntroduceTheRanks();
  RecallTheFormula();
  ListTheSums(sums);
  FillInTheFormula(sums);
  InterpretTheResult();
}

void AverageTheTiedRanks() {
  const Pupils sorted = InOrderOf(&Pupil::physicsRank);
  StartTable(0, Physics, ScoreHeads);
  WriteRows(ClassList, &Pupil::physicsScore);
  StartCommentary(10, 245);
  WriteLine(" The table above lists the scores");
  WriteLine(" obtained on a Physics test by our");
  WriteText(" 12 students.");
  WaitForEnter();

  StartCommentary(10, 227);
  WriteLine(" To rank the data, we must first");
  WriteLine(" arrange the scores into order.");
  WriteLine(" Let's arrange them from the");
  WriteText(" highest to the lowest scores.");
  WaitForEnter();

  StartTable(200, Physics, ScoreHeads);
  WriteRows(sorted, &Pupil::physicsScore);
  StartCommentary(10, 210);
  WriteLine("Notice that two students got a");
  WriteLine("score of 80 and three students");
  WriteLine("got a score of 68.");
  WaitForEnter();

  // Goes on below the text already there, without StartCommentary, so the remark about the ties
  // remains in view.
  NewLine(1);
  WriteLine("We could simply assign the");
  WriteText("ranks as in the third table.");
  Pause(100);
  StartTable(PhysicsRanksX, Physics, RankHeads);
  WriteRows(sorted, &Pupil::physicsRank);
  WaitForEnter();

  StartCommentary(10, 200);
  WriteLine(" However, it would be incorrect");
  WriteLine(" (and unfair!) to assign Joan a");
  WriteLine(" higher rank than Peter.");
  NewLine(1);
  WriteLine(" Similarly, we have no reason to");
  WriteLine(" assign different ranks to Karen,");
  WriteText(" Jim and Ethel.");
  WaitForEnter();

  StartCommentary(10, 200);
  WriteLine("The solution to the problem is");
  WriteLine("to average the tied ranks.");
  NewLine(1);
  WriteLine("Thus Joan and Peter will both");
  WriteLine("get a rank of (2+3)/2 = 2.5");
  WriteLine("and Karen, Jim and Ethel will");
  WriteText("all get a rank of (5+6+7)/3 = 6.");
  WriteAveragedRanks();
  WaitForEnterAndClear();
}
