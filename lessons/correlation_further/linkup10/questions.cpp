/*
 * Asks the questions of the exercises and judges the replies. A fill-in question replaces the text
 * from FillInTop down and allows two tries, with separate feedback for the slips that are
 * foreseen: subtracting 3 too early, giving r for z, or taking the other sample's row. The
 * decision question clears the window instead, and its right answer depends on whether z reaches a
 * confidence level.
 */
#include "lessons/correlation_further/linkup10/questions.h"

#include "lessons/correlation_further/linkup10/figures.h"
#include "toolkit/distribution_curves.h"
#include "toolkit/distributions.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void AskFillIn(const Piece& symbol, const Question& question) {
  ReplaceText(0, FillInTop);
  WriteText("What is the value of ", symbol, " ? ");
  Ask(question);
}

// A value of the table, also as the table writes it, without its leading zero. That is the same
// number, but its spelling lets a wrong answer's feedback reach a slip of it, such as 6 for .6.
Text255 AsInTheTable(Real6 value, int width, int decimals) {
  const Text255 text = RealToStr(value, width, decimals);
  // The bar separates accepted spellings, so .6 at width 3 becomes 0.6|.6. The width must leave no
  // leading blank, or the test for a zero fails.
  return text[0] == '0' ? text + "|" + text.WithoutFirst(1) : text;
}

}  // namespace

void DrawRule(int y) {
  SetPenColor(LightCyan);
  DrawLine(0, y, 630, y);
}

// For n = 28 the reply 25 gets the threeSubtracted text: it is the n - 3 of the formula, not the
// size asked for.
void AskSampleSize(int n, const SampleSizeWording& wording) {
  AskFillIn(wording.symbol, {.id = wording.id,
                             .tries = 2,
                             .right = {IntToText(n), "Correct!"},
                             .wrong = {{IntToText(n - 3), wording.threeSubtracted}},
                             .unrecognized = wording.unrecognized,
                             .afterLastTry = "The answer is " + IntToText(n) + "."});
}

// The two rows must differ in z, or the reply that counts as a mix-up would equal the right one.
void AskTableValue(const FisherRow& row, const FisherRow& other, const TableValueWording& wording) {
  ShowZTableExtract(TableCorner.x, TableCorner.y, row.r);
  AskFillIn(wording.symbol,
            {.id = wording.id,
             .tries = 2,
             .right = {RealToStr(row.z, 5, 3), wording.praise},
             .wrong = {{AsInTheTable(row.r, 3, 1),
                        "No, you must use the table to make the transformation."},
                       {AsInTheTable(other.z, 5, 3), wording.confused}},
             .unrecognized = "No. We want the table value corresponding to " +
                             Text255(wording.nameOfR) + " = " + RealToStr(row.r, 3, 1) + ".",
             .afterLastTry = "The answer is " + RealToStr(row.z, 5, 3) + "."});
}

void AskDecision(Real6 z, const Piece& difference, const Verdict& inside, const Verdict& outside) {
  const std::optional<int> reached = ConfidenceReached(z);
  // When z reaches no level, 95 only picks the region to draw; `reached` stays empty and makes
  // "no" the right answer. A z of 1.03 is then set against 1.96.
  const int confidence = reached.value_or(95);
  const Piece critical = Real(CriticalZ(confidence), 4, 2);
  ClearWindow();
  ShowCriticalRegion(confidence, Curve::DrawnFirst);
  StartNote(LightCyan, 370, 70);
  WriteLine(confidence, "% OF VALUES WILL LIE");
  WriteText("BETWEEN -", critical, " AND +", critical, ".");

  StartText(30, 183);
  WriteText("Our z value is ", Real(z, 6, 3), ".");
  NewLine(3);
  WriteLine("Can we conclude with ", confidence, "% confidence");
  WriteText("that ", difference, " ? ");
  if (reached) {
    Ask({.id = outside.id,
         .tries = 1,
         .right = {"y|yes", outside.praise},
         .unrecognized = "Wrong. Our z value lies outside the shaded area. So we CAN make the "
                         "above conclusion."});
  } else {
    Ask({.id = inside.id,
         .tries = 1,
         .right = {"n|no", inside.praise},
         .unrecognized = "Wrong. Our z value lies within the shaded area. So we CANNOT make the "
                         "above conclusion."});
  }
}
