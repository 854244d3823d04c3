/*
 * Runs the quiz in three parts: looking up entries, adding up whole columns and the whole matrix,
 * and sums with varying limits. Each drill picks its data, hands it to a question function and,
 * where a second question builds on the first, leaves the right sum on the screen. The matrix
 * stays at the left because the sum questions clear only from x = 200 on. AskTotals makes a new
 * matrix each time it runs, whereas the drills with varying limits share one.
 */
#include "lessons/summation/tally02/quiz.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "lessons/summation/tally02/quiz_questions.h"
#include "lessons/summation/tally02/sums.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/random_ranges.h"

namespace {

// Expects the symbols in NumberedLayout, as PresentMatrixNotation leaves them, and writes the
// numbers over them.
void ReplaceSymbols(const Matrix& matrix) {
  StartCommentary(220, 78);
  WriteLine("Now for the quiz.");
  NewLine(1);
  WriteLine("First, let's generate");
  WriteLine("some values for the");
  WriteLine("matrix X and replace");
  WriteLine("all the ", X("ij"), "'s with");
  WriteText("them.");
  Pause(200);
  DrawEntries(NumberedLayout, matrix, LightGrey);
  WaitForEnter();
}

void DrillEntries() {
  const Matrix matrix = RandomLookUpMatrix();
  ReplaceSymbols(matrix);
  // The cell lives outside the lambda, so each question sees the one before it and moves to
  // another row and another column.
  Cell cell = RandomCell({});
  RepeatUntilMastered(3, [&] {
    cell = RandomCell(cell);
    AskEntryValue(matrix, cell);
  });
}

void ExplainSumQuestions() {
  StartPage(0, 17);
  WriteLine("Now let's try some summations.");
  NewLine(1);
  WriteLine("A matrix X of actual data values will");
  WriteLine("be displayed at the left-hand side of");
  WriteLine("the screen.");
  NewLine(1);
  WriteLine("You will be presented several");
  WriteText("summations to compute, e.g.,");
  PlacePenBelow(160, 35);
  WriteText(In(White, ColumnSum(2), " ="));
  PlacePenBelow(0, 35);
  WriteLine("Answer each question by typing in");
  WriteLine("your response to the right of the");
  WriteText("equals sign.");
  WaitForEnterAndClear();
}

// Shows a new matrix with the numbers of its rows and columns, and returns it.
Matrix GenerateDataMatrix() {
  const Matrix matrix = RandomMatrixWithDistinctTotals();
  for (int j = 1; j <= ColumnCount; ++j) {
    PlacePen(ColumnX(QuizLayout, j), 8);
    WriteText(In(ColumnColour, j));
  }
  for (int i = 1; i <= RowCount; ++i) {
    PlacePen(2, RowY(QuizLayout, i));
    WriteText(In(RowColour, i));
  }
  DrawEntries(QuizLayout, matrix, White);
  DrawDivider(170);
  return matrix;
}

// Puts the right sum in place of the answer on the line at y and its feedback, since the next
// question builds on it.
void LeaveSum(int sum, int x, int y, int answerX) {
  // Removes the typed answer up to the right edge, and the next line removes the feedback, which
  // would otherwise stand where the next question goes.
  ClearArea(answerX, y, LessonArea.x2, y + 17);
  ClearFrom(200, y + 26);
  PlacePen(x, y);
  WriteText(In(LightCyan, sum));
}

void LeaveSingleSum(int sum, int y) {
  LeaveSum(sum, 330, y, 300);
}

void AskTotals() {
  const Matrix matrix = GenerateDataMatrix();
  // GenerateDataMatrix does not clear the right side, so the questions of the round before are
  // removed here.
  ClearFrom(200, 0);
  for (int j = 1; j <= ColumnCount; ++j) {
    // The column questions stand at y = 17, 69 and 121. Their sums stay visible, ready to be added
    // up for the overall total at 182.
    const int y = 17 + 52 * (j - 1);
    PlacePen(200, y);
    AskColumnTotal(matrix, j);
    LeaveSingleSum(SumOver(matrix, Column(j)), y);
  }
  const int overallY = 182;
  PlacePen(200, overallY);
  AskOverallTotalColumnsFirst(matrix);
  LeaveSum(SumOver(matrix, WholeMatrix), 336, overallY, 330);
  PlacePen(200, 234);
  AskOverallTotalRowsFirst(matrix);
}

void AnnounceVaryingLimits() {
  StartCommentary(200, 35);
  WriteLine("Let's generate a new");
  WriteLine("matrix for the next");
  WriteLine("few questions.");
  NewLine(1);
  WriteLine("From now on, the lower");
  WriteLine("and upper limits of the");
  WriteLine("indices of summation");
  WriteLine("will vary, so look at");
  WriteLine("them carefully before");
  WriteText("you answer.");
  WaitForEnterAndClear();
}

// A pair of questions: a single sum, and below it a double sum that contains it.
constexpr int SingleSumY = 26;
constexpr int DoubleSumY = 87;

// The single sum covers column 1 over the drawn rows, and its result remains above the double sum
// over the same rows.
void DrillPartialColumns(const Matrix& matrix) {
  IndexRange rows = RandomRows(LongRuns, {});
  RepeatUntilMastered(2, [&] {
    rows = RandomRows(LongRuns, rows);
    StartCommentary(200, SingleSumY);
    AskPartialColumnSum(matrix, rows);
    LeaveSingleSum(SumOver(matrix, {rows, {1, 1}}), SingleSumY);
    PlacePen(200, DoubleSumY);
    AskPartialDoubleSum(matrix, rows);
  });
}

void DrillRowSegments(const Matrix& matrix) {
  Block block = {};
  // Only 1 and 2 can be drawn, since a block needs at least two of the three columns. RandomBlock
  // then switches to the other start for each question.
  block.columns.from = RandomIntInRange(1, ColumnCount);
  block.rows.from = RandomIntInRange(LongInnerRuns.firstRows.from, LongInnerRuns.firstRows.to + 1);
  RepeatUntilMastered(2, [&] {
    block = RandomBlock(LongInnerRuns, block);
    // The first row of the block becomes the single sum: rows 3 to 5 over columns 1 and 2 give row
    // 3 over columns 1 and 2, which the double sum contains.
    const Block segment = RowsOf(block).front();
    StartCommentary(200, SingleSumY);
    AskRowSegmentSum(matrix, segment);
    LeaveSingleSum(SumOver(matrix, segment), SingleSumY);
    PlacePen(200, DoubleSumY);
    AskBlockSum(matrix, block);
  });
}

// The question function is a parameter, so one loop serves both orders of summation, each with its
// own rule for the length of the runs.
void DrillBlocks(const Matrix& matrix, const RowRule& rule,
                 void (*ask)(const Matrix&, const Block&)) {
  Block block = {};
  RepeatUntilMastered(1, [&] {
    block = RandomBlock(rule, block);
    StartCommentary(200, 70);
    ask(matrix, block);
  });
}

}  // namespace

void RunDoubleSummationQuiz() {
  DrillEntries();
  ExplainSumQuestions();
  RepeatUntilMastered(4, AskTotals);
  AnnounceVaryingLimits();
  // Must follow the announcement, which clears the whole screen at its end. All four drills below
  // ask about this one matrix.
  const Matrix matrix = GenerateDataMatrix();
  DrillPartialColumns(matrix);
  DrillRowSegments(matrix);
  DrillBlocks(matrix, LongRuns, AskBlockSumByColumns);
  DrillBlocks(matrix, ShortRuns, AskBlockSumByRows);
}
