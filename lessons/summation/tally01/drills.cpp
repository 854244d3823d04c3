/*
 * Runs two drills on sums. The first highlights a run of scores and asks for its lower and then
 * its upper limit; the second lists nine values and asks for three sums over them. Exercises come
 * ready made from exercises.h, and the functions here lay out the page and pass Ask the right
 * answer, the likely slips and the explanations. Each question allows two tries, and the answer is
 * given after the last.
 */
#include "lessons/summation/tally01/drills.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally01/exercises.h"
#include "lessons/summation/tally01/notation.h"
#include "platform/random.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void DrawScoreGrid(IndexRange run) {
  for (int student = 1; student <= 30; ++student) {
    // Ten scores to a row: student 17 lands at x = 30 + 60 * 6 = 390 and y = 8 + 25 * 1 = 33.
    PlacePen(30 + 60 * ((student - 1) % 10), 8 + 25 * ((student - 1) / 10));
    WriteText(In(student >= run.from && student <= run.to ? Yellow : White, Score(student)));
  }
}

// Clears and redraws the whole sum, because a limit that changes from a question mark to a number
// may change in width.
void ShowSumSoFar(Colour colour, const Text255& lower, const Text255& upper) {
  ClearArea(220, 148, 600, 210);  // the lower limit starts left of the sign
  PlacePen(240, 166);
  WriteText(In(colour, Sized(3, SumOfX("i=" + lower, upper))));
}

// The second line is common to both questions, so the line passed in has to read on into "of
// summation".
void StartLimitQuestion(const char* firstLine) {
  ReplaceText(0, 236);
  WriteLine(firstLine);
  WriteText("of summation ? ");
}

void AskLowerIndex(const Text255& lower, const Text255& upper) {
  ShowSumSoFar(LightGrey, "?", "");
  StartLimitQuestion("What is the lower value of the index");
  Ask({.id = "Quest1",
       .tries = 2,
       .right = {lower, "Correct!"},
       .wrong = {{upper, "No. That's the UPPER value of the index."}},
       .unrecognized =
           "No. We want to know the index (or subscript) of the first X value in the summation.",
       .afterLastTry = "The answer is " + lower + "."});
}

void AskUpperIndex(const Text255& lower, const Text255& upper) {
  // The lower limit is filled in by now, so this question has to come after the one that asks for
  // it.
  ShowSumSoFar(LightGrey, lower, "?");
  StartLimitQuestion("What is the upper value of the index");
  Ask({.id = "Quest2",
       .tries = 2,
       .right = {upper, "Right!"},
       .wrong = {{lower, "No. That's the LOWER value of the index."}},
       .unrecognized =
           "No. We want to know the index (or subscript) of the last X value in the summation.",
       .afterLastTry = "The answer is " + upper + "."});
  // The finished sum takes the yellow of the highlighted scores that it stands for.
  ShowSumSoFar(Yellow, lower, upper);
}

void AskLimitsOf(IndexRange run) {
  StartPage(0, 0);
  DrawScoreGrid(run);
  PlacePen(0, 96);
  WriteLine("Suppose we wish to use ", WriteSummationSign, " notation to");
  WriteLine("write the sum of the ", In(Yellow, "highlighted"), " terms");
  WriteText("above.");
  AskLowerIndex(IntToText(run.from), IntToText(run.to));
  AskUpperIndex(IntToText(run.from), IntToText(run.to));
  ReplaceTextFrom(227, 60, 245);
  WriteLine("So that is how the required");
  WriteText("sum is represented.");
  WaitForEnterAndClear();
}

void ListValues(const std::vector<int>& values) {
  const auto value = [&](int i) {
    // Subscripts count from 1 and the vector from 0, hence i - 1. Nine values are needed.
    return Joined({"     ", X(IntToText(i)), " = ", values[i - 1]});
  };
  StartPage(0, 17);
  for (int i = 1; i <= 3; ++i) {
    // The values run down the columns: the first row shows subscripts 1, 4 and 7.
    WriteText(i == 1 ? "If" : "  ", value(i), value(i + 3), value(i + 6));
    PlacePenBelow(0, 21);
  }
}

void StartSumQuestion(const Piece& sum) {
  ReplaceTextFrom(87, 470, 106);  // above the answer line, which may run to the edge
  WriteText(In(Yellow, Sized(3, sum)));
  StartText(0, 122);
  WriteLine("What is the value of the");
  WriteText("quantity at the right? ");
  // Measured from the line that the pen is on after the prompt, so the reply keeps its distance if
  // the prompt moves.
  SetFeedbackPosition(Automatic, GetY() + 42);
}

// Works out what a student gets who leaves out both ends: for 2, 0, 1, 3 the total is 6 and this
// answer is 6 - 2 - 3 = 1. There must be at least two terms, or the same one is taken off twice.
Expected EndsForgotten(const std::vector<int>& terms) {
  return {IntToText(TotalOf(terms) - terms.front() - terms.back()),
          "No. Perhaps you forgot to include the first and last terms."};
}

void AskSumOfNine(const std::vector<int>& values) {
  StartSumQuestion(SumOfX("i=1", "9"));
  Ask({.id = "Quest5",
       .tries = 2,
       .right = {IntToText(TotalOf(values)), "Good!"},
       .wrong = {EndsForgotten(values)},
       .unrecognized = "No. You are required to add up the 9 values of X.",
       .afterLastTry =
           "When we add up the 9 values of X, the answer is " + WorkedSum(values, "+") + "."});
}

// The range supplies the limits and the terms supply the total, so both must describe the same
// part. For 3 to 7 the reply speaks of 5 values starting with the one indexed 3.
void AskSumOfRange(IndexRange range, const std::vector<int>& terms) {
  StartSumQuestion(SumOfX("i=" + IntToText(range.from), IntToText(range.to)));
  Ask({.id = "Quest6",
       .tries = 2,
       .right = {IntToText(TotalOf(terms)), "Well Done!!!"},
       .wrong = {EndsForgotten(terms)},
       .unrecognized = "No. You are required to add up the " + IntToText(std::ssize(terms)) +
                       " values of X starting with the one indexed " + IntToText(range.from) + ".",
       .afterLastTry = "When we add up the required values of X, the answer is " +
                       WorkedSum(terms, "+") + "."});
}

// No wrong answer is singled out here: whatever differs from the total gets the reminder about
// missing limits.
void AskSumWithoutLimits(int total) {
  StartSumQuestion(SumOfX("", ""));
  Ask({.id = "Quest7",
       .tries = 2,
       .right = {IntToText(total), "Good !!"},
       .unrecognized =
           "No. Remember that when the indices of summation are obvious we usually omit them.",
       .afterLastTry = "When no indices are present we assume the summation to be over ALL values "
                       "of X. The answer is " +
                       IntToText(total) + "."});
}

}  // namespace

void RunIndexLimitDrill() {
  // The generator is seeded before the first run is drawn, so the exercises vary from one start to
  // the next.
  Randomize();
  AskLimitsOf(RandomOpeningRun());
  AskLimitsOf(RandomLaterRun());
}

void RunSumValueDrill() {
  // Drawn once and used throughout, so the three questions refer to the values that stay listed at
  // the top. The last total equals the first, which is the point of the third question.
  const SumExercise exercise = RandomSumExercise();
  ListValues(exercise.values);
  AskSumOfNine(exercise.values);
  AskSumOfRange(exercise.part, TermsOfPart(exercise));
  AskSumWithoutLimits(TotalOf(exercise.values));
}
