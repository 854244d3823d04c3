/*
 * Asks the quiz questions about the matrix on the screen, one on a single entry and the others on
 * sums. A sum question packs its formula, cells, praise, hint and solution into a SumQuestion and
 * passes it to AskSum, which works out the right answer from the matrix, prompts behind the
 * formula and, after a miss, frames the cells until Enter is pressed. Answer, frames and solution
 * are derived from the same blocks, so a change to the matrix or the block reaches all three.
 * Several hints refer to an earlier question, so the caller has to keep the order that they imply.
 */
#include "lessons/summation/tally02/quiz_questions.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "lessons/summation/tally02/sums.h"
#include "platform/random.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Stands for an entry beyond the last column.
constexpr int NoEntry = -999;

// Random(n) yields 0 to n - 1, and the bound is taken from the array itself, so phrases can be
// added or removed without touching the index.
const char* RandomPraise() {
  const char* const praises[] = {"Correct.",   "Good.",         "Well done.",
                                 "Great!",     "That's right!", "Right!!!",
                                 "Very good.", "Exactly!",      "Good work!"};
  return praises[Random(std::ssize(praises))];
}

// What AskSum needs for one question. The right answer is not a field, since it is computed from
// `parts`; blocks that overlap would therefore count their shared cells twice. `id` and `praise`
// are bare pointers and must outlive the call, as string literals do.
struct SumQuestion {
  const char* id;
  Piece formula;
  std::vector<Block> parts;  // the cells to be added, as they are framed
  const char* praise;
  Text255 hint;
  Text255 solution;
};

// Keeps one sum per part, in the order of the parts, because WorkedResult shows them as separate
// terms while AskSum needs just their total.
std::vector<int> PartSums(const Matrix& matrix, const std::vector<Block>& parts) {
  std::vector<int> sums;
  for (const Block& part : parts) sums.push_back(SumOver(matrix, part));
  return sums;
}

// Both ends of a range belong to the block, so a frame runs from the first cell to the last. For a
// single cell the two ends coincide, and the frame reaches from 6 left to 18 right of its position
// and from 5 above to 15 below, 24 by 20 pixels.
void FrameMatrixCells(const std::vector<Block>& parts, Colour colour) {
  for (const auto& [rows, columns] : parts) {
    DrawCellFrame({ColumnX(QuizLayout, columns.from) - 6, RowY(QuizLayout, rows.from) - 5,
                   ColumnX(QuizLayout, columns.to) + 18, RowY(QuizLayout, rows.to) + 15},
                  colour);
  }
}

void AskSum(const Matrix& matrix, const SumQuestion& question) {
  // Ask's outcome is read from this counter: if it has risen after the call, the student got the
  // answer right.
  const int rightBefore = QuestionsRight;
  WriteText(In(White, question.formula, " = "));
  SetPenColor(LightCyan);
  Ask({.id = question.id,
       .tries = 2,
       .right = {IntToText(TotalOf(PartSums(matrix, question.parts))), question.praise},
       .unrecognized = question.hint,
       .afterLastTry = question.solution});
  // Done before the early return, so that the light cyan of the answer doesn't carry over to later
  // text on either path.
  UseNormalColour();
  if (QuestionsRight > rightBefore) return;
  // Reached when the question was missed. The solution has been given by then, and the frames show
  // which cells it adds up. Drawing the same frames again in black removes them, so the matrix is
  // unmarked for the next question.
  FrameMatrixCells(question.parts, LightRed);
  WaitForEnter();
  FrameMatrixCells(question.parts, Black);
}

// The end of a sentence that gives the block's sum.
Text255 Result(const Matrix& matrix, const Block& block) {
  return IntToText(SumOver(matrix, block)) + ".";
}

// The end of a sentence that adds up the sums of the parts.
Text255 WorkedResult(const Matrix& matrix, const std::vector<Block>& parts) {
  return WorkedSum(PartSums(matrix, parts), " + ") + ".";
}

// Rows {2, 5} give "from row 2 to row 5". The phrase has no capital and no full stop, because the
// hints put it in the middle of a sentence.
Text255 FromRowToRow(IndexRange rows) {
  return "from row " + IntToText(rows.from) + " to row " + IntToText(rows.to);
}

Text255 FromColumnToColumn(IndexRange columns) {
  return "from column " + IntToText(columns.from) + " to column " + IntToText(columns.to);
}

// With "columns", {1, 3} and "from row 2 to row 4" this gives "For columns 1 to 3, form the totals
// from row 2 to row 4. Then add up these totals." `outerName` is made a Text255 first because +
// cannot join two character pointers.
Text255 FormTheTotals(const char* outerName, IndexRange outer, const Text255& inner) {
  return "For " + Text255(outerName) + " " + IntToText(outer.from) + " to " + IntToText(outer.to) +
         ", form the totals " + inner + ". Then add up these totals.";
}

}  // namespace

void AskEntryValue(const Matrix& matrix, Cell cell) {
  const Text255 row = IntToText(cell.row);
  const Text255 column = IntToText(cell.column);
  const Text255 value = IntToText(matrix.At(cell.row, cell.column));
  // The value a student finds by reading the indices the wrong way round. For row 3, column 2 it
  // is the entry in row 2, column 3. Row 7, column 2 has no such counterpart, since there is no
  // column 7, and the test keeps At from being called with a column beyond the last.
  const int swapped = cell.row <= ColumnCount ? matrix.At(cell.column, cell.row) : NoEntry;
  ClearFrom(220, 43);
  StartText(280, 43);
  WriteLine("What is the");
  WriteText("value of ", X(row + column), "? ");
  Ask({.id = "quest2",
       .tries = 2,
       .right = {value, RandomPraise()},
       .wrong = {{IntToText(swapped), "No. You have confused the row and column indices."}},
       .unrecognized = "Wrong. Look for the entry in row " + row + " and column " + column + ".",
       .afterLastTry = "The answer is " + value + "."});
}

void AskColumnTotal(const Matrix& matrix, int j) {
  AskSum(matrix, {.id = "quest3",
                  .formula = ColumnSum(j),
                  .parts = {Column(j)},
                  .praise = RandomPraise(),
                  .hint = "Wrong. You must add up all the numbers in column " + IntToText(j) + ".",
                  .solution = "When we add up the numbers in column " + IntToText(j) +
                              " the total is " + Result(matrix, Column(j))});
}

// The hint speaks of "the three totals above", so this has to follow the column total questions
// while their answers are still on the screen. The whole matrix is passed as one part and gets a
// single frame.
void AskOverallTotalColumnsFirst(const Matrix& matrix) {
  AskSum(matrix, {.id = "quest4",
                  .formula = SumByColumns(),
                  .parts = {WholeMatrix},
                  .praise = "Yes, this is the overall total.",
                  .hint = "No. You need only add the three totals above.",
                  .solution = "The overall total is " + Result(matrix, WholeMatrix)});
}

// Uses the same block as AskOverallTotalColumnsFirst, so the answer is the same and the formula
// alone differs. The solution calls it "the previous summation", which fixes the order of the two.
void AskOverallTotalRowsFirst(const Matrix& matrix) {
  AskSum(matrix,
         {.id = "quest5",
          .formula = SumByRows(),
          .parts = {WholeMatrix},
          .praise = "Yes, the order in which we sum doesn't matter.",
          .hint = "No. Again we want the overall total.",
          .solution = "It's the same as the previous summation, " + Result(matrix, WholeMatrix)});
}

void AskPartialColumnSum(const Matrix& matrix, IndexRange rows) {
  // The range {1, 1} is column 1 alone, as both ends are included.
  const Block block = {rows, {1, 1}};
  AskSum(matrix, {.id = "quest6",
                  .formula = ColumnSum(1, rows),
                  .parts = {block},
                  .praise = RandomPraise(),
                  .hint = "Wrong. Here we want the summation of entries in column 1 " +
                          FromRowToRow(rows) + ".",
                  .solution = "When we add up the indicated entries the answer is " +
                              Result(matrix, block)});
}

// Has to be asked after AskPartialColumnSum with the same rows, because the hint refers back to
// that result. Splitting the block by columns gives three frames and a solution with three terms;
// the "3" in its text is typed in and depends on the matrix having three columns.
void AskPartialDoubleSum(const Matrix& matrix, IndexRange rows) {
  const Block block = {rows, AllColumns};
  AskSum(matrix,
         {.id = "quest7",
          .formula = SumByColumns(block),
          .parts = ColumnsOf(block),
          .praise = RandomPraise(),
          .hint = "No. Above, we computed the sum of entries " + FromRowToRow(rows) +
                  " within column 1. Here, we require the total over all three columns.",
          .solution = "To get the correct answer, we need to total the 3 column sums. That is, " +
                      WorkedResult(matrix, ColumnsOf(block))});
}

void AskRowSegmentSum(const Matrix& matrix, const Block& segment) {
  // The segment must lie within one row: the formula and the hint name its first row, whereas the
  // answer adds up all the cells of the segment.
  const int row = segment.rows.from;
  AskSum(matrix, {.id = "quest8",
                  .formula = RowSum(row, segment.columns),
                  .parts = {segment},
                  .praise = RandomPraise(),
                  .hint = "No. This time we are adding up the entries in row " + IntToText(row) +
                          " " + FromColumnToColumn(segment.columns) + ".",
                  .solution = "The answer is " + Result(matrix, segment)});
}

void AskBlockSum(const Matrix& matrix, const Block& block) {
  AskSum(matrix,
         {.id = "quest9",
          .formula = SumByColumns(block),
          .parts = RowsOf(block),
          .praise = RandomPraise(),
          .hint = "No. This time we are adding up the entries in " + FromRowToRow(block.rows) +
                  " and " + FromColumnToColumn(block.columns) + ".",
          .solution = "The answer is " + Result(matrix, block)});
}

// The parts are the block's columns, to match a formula whose outer index is j. The worked
// solution thus shows the very totals that the hint tells the student to form.
void AskBlockSumByColumns(const Matrix& matrix, const Block& block) {
  AskSum(matrix, {.id = "quest10",
                  .formula = SumByColumns(block),
                  .parts = ColumnsOf(block),
                  .praise = RandomPraise(),
                  .hint = FormTheTotals("columns", block.columns, FromRowToRow(block.rows)),
                  .solution = "The answer is " + WorkedResult(matrix, ColumnsOf(block))});
}

// The counterpart of AskBlockSumByColumns, split by rows to match the outer index i. For rows 1 to
// 2 and columns 1 to 3 the answer is the same either way, but the worked solution has two terms
// here and three there.
void AskBlockSumByRows(const Matrix& matrix, const Block& block) {
  AskSum(matrix, {.id = "quest10",
                  .formula = SumByRows(block),
                  .parts = RowsOf(block),
                  .praise = RandomPraise(),
                  .hint = FormTheTotals("rows", block.rows, FromColumnToColumn(block.columns)),
                  .solution = "The answer is " + WorkedResult(matrix, RowsOf(block))});
}
