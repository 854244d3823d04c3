/*
 * Draws a random table of X and Y and asks seven sums over it, each exercising one or more of the
 * rules. The table stays at the left and found sums are kept on the top line, while the questions
 * replace one another in the corner between them. Right answers and explanations are built from
 * the sums held in the exercise, so they follow the data. A finished set is scored and can be
 * repeated with a fresh table.
 */
#include "lessons/summation/tally03/rule_quiz.h"

#include <span>

#include "lessons/summation/tally03/exercises.h"
#include "lessons/summation/tally03/formulas.h"
#include "lessons/summation/tally03/quizzing.h"

namespace {

// The corner of the questions: right of the table and under the results.
constexpr int TextX = 120;
constexpr int TextY = 87;

void WriteColumn(int x, const char* name, std::span<const int> values) {
  PlacePen(x, 51);
  WriteText(In(Yellow, name));
  PlacePen(x, 78);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Breaking the line only between values leaves the pen on the last one, which the frame in
    // DrawXYTable depends on.
    if (i > 0) NewLine(1);
    WriteText(In(White, values[i]));
  }
}

void DrawXYTable(const XYExercise& data) {
  ClearWindow();
  SetTextSize(2);
  WriteColumn(30, "X", data.x);
  WriteColumn(60, "Y", data.y);
  SetPenColor(Yellow);
  // The pen still stands after the last Y value, so the frame closes 10 beyond it and 10 below its
  // line. The Y column must therefore be written last.
  DrawFrame(20, 43, GetX() + 10, GetY() + CharHeight() + 10, 1);
  UseNormalColour();
}

void IntroduceTheTable() {
  PlacePen(TextX, TextY);
  WriteLine("Using the values in the table");
  WriteLine("at left, you will be asked to");
  WriteLine("compute several summations.");
  NewLine(1);
  WriteLine("You will be able to make use of");
  WriteLine("the 6 rules given previously.");
  NewLine(2);
  WriteLine("If, at any time, you wish to");
  WriteLine("see a brief summary of the rules");
  WriteText("simply press the F5 key.");
  WaitForEnter();
}

// Keeps a sum on the top line, for later questions to build on.
void ShowResult(int x, const Piece& term, int value) {
  PlacePen(x, 17);
  WriteText(In(LightCyan, SumOverI("9"), term, " = ", value));
}

void ShowSumXResult(const XYExercise& data) {
  ShowResult(140, X("i"), data.sumX);
}

void ShowSumYResult(const XYExercise& data) {
  ShowResult(300, Y("i"), data.sumY);
}

// The value is the product of c and the sum of X, which is rule 2 itself: with c = 3 and a sum of
// 20 the line shows 60.
void ShowSumCXResult(const XYExercise& data) {
  ShowResult(480, Joined({data.c, X("i")}), data.c * data.sumX);
}

// Clearing from x = 114 and y = 87 spares the table at the left and the results at y = 17.
void StartQuestion() {
  ClearFrom(TextX - 6, TextY);
  PlacePen(TextX, TextY);
}

// Asks for the sum of a term over the table, under the lines that lead up to it.
void AskRuleQuestion(const Piece& term, const SumQuestion& question) {
  NewLine(1);
  WriteText("   ", SumOverI("9"), term);
  // The number of lines above the formula differs between questions, so the feedback is placed
  // relative to the pen and not at a fixed height.
  AskSum(question, TextX, GetY() + 122);
}

// Shared by the sums of X and of Y, which therefore carry the same question id and differ only in
// the value.
SumQuestion PlainSumQuestion(int sum) {
  return {.id = "Question(0)",
          .right = {sum, "That's right!"},
          .unrecognized = "No, You've added incorrectly.",
          .afterLastTry = "You have added incorrectly. The answer is " + IntToText(sum) + "."};
}

// The arithmetic that ends an explanation, such as "7+9=16."
Text255 Working(int left, const char* sign, int right, int result) {
  return IntToText(left) + sign + IntToText(right) + "=" + IntToText(result) + ".";
}

void AskSumOfX(const XYExercise& data) {
  StartQuestion();
  WriteLine("First, find the sum of the");
  WriteLine("X values. That is, complete");
  WriteLine("the following :");
  AskRuleQuestion(X("i"), PlainSumQuestion(data.sumX));
}

void AskSumOfY(const XYExercise& data) {
  StartQuestion();
  WriteLine("Now for the Y values.");
  WriteLine("Complete the following :");
  AskRuleQuestion(Y("i"), PlainSumQuestion(data.sumY));
}

// Rule 3 lets the answer be the two known sums added together, both of which are on the top line
// by now.
void AskSumOfXPlusY(const XYExercise& data) {
  const int answer = data.sumX + data.sumY;
  StartQuestion();
  WriteLine("Now try this one :");
  AskRuleQuestion(Joined({"(", X("i"), " + ", Y("i"), ")"}),
                  {.id = "Question(3)",
                   .right = {answer, "Correct! (by rule 3)."},
                   .unrecognized = "No. You should use rule 3.",
                   .afterLastTry = "Using rule 3, the answer is " +
                                   Working(data.sumX, "+", data.sumY, answer)});
}

void AskSumOfCX(const XYExercise& data) {
  const int answer = data.c * data.sumX;
  StartQuestion();
  WriteLine("Suppose we multiple each X value");
  WriteLine("by ", data.c, " and then sum the results.");
  AskRuleQuestion(
      Joined({data.c, X("i")}),
      {.id = "Question(2)",
       .right = {answer, "Right. Hopefully you used rule 2."},
       .unrecognized = "No. You should use rule 2.",
       .afterLastTry = "Using rule 2, the answer is " + Working(data.c, "x", data.sumX, answer)});
}

// Rule 3 splits the sum and rule 2 takes c out of its first part. With c = 3 and sums of 20 and 30
// that is 60 + 30 = 90, and the explanation starts from the 60 already shown on the top line.
void AskSumOfCXPlusY(const XYExercise& data) {
  const int cSumX = data.c * data.sumX;
  const int answer = cSumX + data.sumY;
  StartQuestion();
  WriteLine("This one is a bit more complex:");
  AskRuleQuestion(Joined({"(", data.c, X("i"), " + ", Y("i"), ")"}),
                  {.id = "Question(6)",
                   .right = {answer, "Exactly, by using rules 2 and 3."},
                   .unrecognized = "No. You should use rules 2 and 3.",
                   .afterLastTry = "Combining rules 2 and 3, the answer is " +
                                   Working(cSumX, "+", data.sumY, answer)});
}

// This sum can't be had from the two totals. X values 1, 2 with Y values 3, 4 give 3 + 8 = 11,
// while the product of the totals is 3 x 7 = 21.
void AskSumOfXY(const XYExercise& data) {
  StartQuestion();
  WriteLine("This one is a bit harder :");
  AskRuleQuestion(
      Joined({X("i"), Y("i")}),
      {.id = "Question(4)",
       .right = {data.sumXY, "Good. By rule 4, we cannot simply multiply " + IntToText(data.sumX) +
                                 " x " + IntToText(data.sumY) + "."},
       .unrecognized = "No. You should use rule 4.",
       .afterLastTry = "According to rule 4, you must multiply  each term before adding them up. "
                       "The correct answer is " +
                       IntToText(data.sumXY) + "."});
}

// Y values 3 and 4 give 9 + 16 = 25, whereas their total squared is 49. The feedback quotes the
// total to point at that trap.
void AskSumOfYSquared(const XYExercise& data) {
  StartQuestion();
  WriteLine("Using only the Y values now,");
  AskRuleQuestion(
      SquareOf("Y", "i"),
      {.id = "Question(5)",
       .right = {data.sumY2,
                 "Correct. Notice that we'd get the wrong answer if we simply squared " +
                     IntToText(data.sumY) + "."},
       .unrecognized = "No. You should use rule 5.",
       .afterLastTry =
           "By rule 5, you must square each Y-term before adding them up. The correct answer is " +
           IntToText(data.sumY2) + "."});
}

// A result goes up only after its own question, as it would give the answer away sooner, and
// before the questions that build on it. The formulas sum to a fixed 9, so the table has to hold
// nine pairs.
void RunRuleQuestionSet() {
  Randomize();
  const XYExercise data = RandomXYExercise();
  DrawXYTable(data);
  IntroduceTheTable();
  AskSumOfX(data);
  ShowSumXResult(data);
  AskSumOfY(data);
  ShowSumYResult(data);
  AskSumOfXPlusY(data);
  AskSumOfCX(data);
  ShowSumCXResult(data);
  AskSumOfCXPlusY(data);
  AskSumOfXY(data);
  AskSumOfYSquared(data);
}

}  // namespace

void RunRuleQuiz() {
  RepeatQuestionSets(RunRuleQuestionSet);
}
