/*
 * Asks five double summations over one random matrix, and starts over with new data while the
 * student wishes. A set draws the matrix once, takes its sums once and hands them to the five
 * questions in turn. A question joins the function that writes its formula to the right value, the
 * values of likely mistakes and the feedback on them. The mistakes come from the same sums, so the
 * value of one expression serves as a known wrong answer to another.
 */
#include "lessons/summation/tally03/parentheses_quiz.h"

#include <span>

#include "lessons/summation/tally03/formulas.h"
#include "lessons/summation/tally03/matrix_display.h"
#include "lessons/summation/tally03/quizzing.h"

namespace {

constexpr const char* IndicesReversed =
    "No. You seem to have done all the operations in the correct order, but got the indices \"i\" "
    "and \"j\" reversed.";

// The matrix is drawn once for the whole set, so only the area from x = 124 is cleared between
// questions. writeFormula has to run before AskSum, which adds its " = ?" where the formula left
// the pen.
void AskAboutMatrix(void (*writeFormula)(), const SumQuestion& question) {
  ClearFrom(124, 0);
  PlacePen(150, 61);
  writeFormula();
  AskSum(question, 130, 131);
}

// How the row or column totals lead to the answer.
Text255 TotalsThenSquares(std::span<const int> totals, const char* separator, int answer) {
  // The first total goes in without a separator, so the span must not be empty: front() would then
  // be undefined. Totals 3 and 7 with " and " give "3 and 7. Square each of these ...".
  Text255 list = IntToText(totals.front());
  for (const int total : totals.subspan(1)) list += separator + IntToText(total);
  return list + ". Square each of these and add the resulting quantities " +
         "to get the answer which is " + IntToText(answer) + ".";
}

void AskMatrixTotal(const MatrixSums& sums) {
  AskAboutMatrix(WriteMatrixTotal,
                 {.id = "double_q1",
                  .right = {sums.total, "Correct."},
                  .unrecognized = "No. Just add up all the X-values in the matrix. The order in "
                                  "which you add them doesn't matter.",
                  .afterLastTry =
                      "The sum of all the values in the matrix is " + IntToText(sums.total) + "."});
}

// Values 1, 2 and 3 give 1 + 4 + 9 = 14 here, while squaring their total gives 36, the mistake
// that has its own feedback.
void AskSumOfSquares(const MatrixSums& sums) {
  AskAboutMatrix(
      WriteSumOfSquares,
      {.id = "double_q2",
       .right = {sums.sumOfSquares, "Yes, you correctly squared each X-term before summing them."},
       .wrong = {{sums.squareOfTotal,
                  "No. There are no parentheses in this expression, so you must square each X-term "
                  "before adding them up."}},
       .unrecognized = "You have made an error in your calculations. Remember to square each "
                       "X-term before adding them up.",
       .afterLastTry = "The sum of all the squared terms in the matrix is " +
                       IntToText(sums.sumOfSquares) + "."});
}

// The order of the two wrong values matters when they coincide, as in a matrix of only zeros and
// ones: the remark on the forgotten square then decides.
void AskSquareOfTotal(const MatrixSums& sums) {
  AskAboutMatrix(
      WriteSquareOfTotal,
      {.id = "double_q3",
       .right = {sums.squareOfTotal,
                 "Yes, you correctly added up all the X-terms and then squared the sum."},
       .wrong = {{sums.total, "You have added up all the X-terms, but forgot to square the sum."},
                 {sums.sumOfSquares,
                  "No. You have formed the sum of the squares of all the x-terms instead of the "
                  "square of the sum of all the X-terms."}},
       .unrecognized = "No. First evaluate the quantity within the parentheses and then square it.",
       .afterLastTry = "First add up all the X-terms to get " + IntToText(sums.total) +
                       ". Then square this quantity to get the answer which is " +
                       IntToText(sums.squareOfTotal) + "."});
}

// For rows (1, 2) and (3, 4) the row totals 3 and 7 give 9 + 49 = 58, while the column totals 4
// and 6 give 16 + 36 = 52. The texts speak of six rows, so they fit only a matrix of that height.
void AskSumOfSquaredRowTotals(const MatrixSums& sums) {
  AskAboutMatrix(
      WriteSumOfSquaredRowTotals,
      {.id = "double_q4",
       .right = {sums.rowValue,
                 "Good., You correctly evaluated the sum of the squares of the row totals."},
       .wrong = {{sums.columnValue, IndicesReversed}},
       .unrecognized = "No. Pay attention to the location of the parentheses which indicate that "
                       "you must first form the total of each row. Then you must square each of "
                       "these row totals and sum the 6 resulting quantities.",
       .afterLastTry = "First calculate the six row totals: " +
                       TotalsThenSquares(sums.rowTotals, ", ", sums.rowValue)});
}

void AskSumOfSquaredColumnTotals(const MatrixSums& sums) {
  AskAboutMatrix(
      WriteSumOfSquaredColumnTotals,
      {.id = "double_q5",
       .right = {sums.columnValue,
                 "Good., You correctly evaluated the sum of the squares of the two column totals."},
       .wrong = {{sums.rowValue, IndicesReversed}},
       .unrecognized = "No. Pay attention to the location of the parentheses which indicate that "
                       "you must first form the total of each column. Then you must square each of "
                       "these column totals and sum the 2 resulting quantities.",
       .afterLastTry = "First calculate the two column totals: " +
                       TotalsThenSquares(sums.columnTotals, " and ", sums.columnValue)});
}

// The sums are taken from the same matrix that is drawn, before the first question, so the answers
// stay true to the screen through the whole set.
void RunParenthesesQuestionSet() {
  Randomize();
  const PairMatrix matrix = RandomPairMatrix();
  const MatrixSums sums = SumsOf(matrix);
  DrawPairMatrix(matrix);
  AskMatrixTotal(sums);
  AskSumOfSquares(sums);
  AskSquareOfTotal(sums);
  AskSumOfSquaredRowTotals(sums);
  AskSumOfSquaredColumnTotals(sums);
}

}  // namespace

void RunParenthesesQuiz() {
  RepeatQuestionSets(RunParenthesesQuestionSet);
}
