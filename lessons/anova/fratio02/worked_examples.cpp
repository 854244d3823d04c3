/*
 * Takes the student through two finished analyses of variance, from the experiment to a yes or no
 * conclusion. What differs between them is data in a WorkedExample, and RunExample takes it
 * through the same pages in a fixed order. The degrees of freedom and the computed ratio in `test`
 * feed both the page of calculations and the table lookup. Other figures are ready-made text, so a
 * change to one number has to be carried by hand into the means, the mean squares and the
 * feedback.
 */
#include "lessons/anova/fratio02/worked_examples.h"

#include "lessons/anova/fratio02/table_screen.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// A mean square that is not whole is shown to two decimals.
struct VariancePart {
  int sumOfSquares;
  const char* meanSquare;
};

// The figures are fixed, but a student can work each of them out from those above it: the
// between-groups sum of squares from the means, the mean squares and the F-ratio from the sums.
struct WorkedExample {
  // Opens the first page and writes the aim; DescribeGroups goes on from where it leaves the pen.
  void (*introduce)();
  // Ends the sentence that DescribeTask begins with "write out the".
  const char* taskLine;
  const char* meanLines[3];
  VariancePart between, within;
  FTest test;
  const char* id;
  Expected right, wrong;
};

// The last line is a Piece so that the second example can colour one word of it.
void WriteAim(const Piece& lastLine) {
  WriteLine("Suppose we want to study the effect");
  WriteLine("of sleep deprivation on the length");
  WriteLine("of time it takes a person to write");
  WriteLine(lastLine);
  NewLine(1);
}

void IntroduceForwardAlphabet() {
  StartPage(0, 10);
  WriteAim("out the alphabet.");
  WriteLine("We have 12 people whom we randomly");
  WriteLine("split into 3 groups.");
}

void IntroduceBackwardAlphabet() {
  StartPage(0, 5);
  WriteLine("Let's modify the experiment slightly.");
  NewLine(1);
  WriteAim(Joined({"out the alphabet ", In(Yellow, "backwards"), "."}));
  WriteLine("As before we randomly split 12");
  WriteLine("people into 3 groups.");
}

// With 4 people per group, the between-groups sum is 4 * (0 + 7.5 * 7.5 + 7.5 * 7.5) = 450. The
// mean squares are 450 / 2 = 225 and 990 / 9 = 110, and their ratio of 2.045 is shown as 2.05,
// below the critical 4.26.
const WorkedExample ForwardAlphabet = {
    .introduce = IntroduceForwardAlphabet,
    .taskLine = "alphabet on a piece of paper.",
    .meanLines = {"Mean for group 1 = 17     Overall", "Mean for group 2 = 9.5    mean = 17",
                  "Mean for group 3 = 24.5"},
    .between = {450, "225"},
    .within = {990, "110"},
    .test = {2, 9, 2.05},
    .id = "questa",
    .right = {"n|no",
              "Correct. Our F-ratio of 2.05 is LESS than the tabled critical F-value of 4.26, so "
              "we cannot conclude that they differ significantly."},
    .wrong = {"Y|yes",
              "No. Our F-ratio of 2.05 is LESS than the tabled critical F-value of 4.26, so we "
              "cannot conclude that they differ significantly."},
};

// The means lie 6, 1 and 7 from the overall 25, so the between-groups sum is 4 * (36 + 1 + 49) =
// 344. The mean squares 344 / 2 = 172 and 274 / 9 = 30.44 give a ratio of 5.65, above the critical
// 4.26.
const WorkedExample BackwardAlphabet = {
    .introduce = IntroduceBackwardAlphabet,
    .taskLine = "alphabet backwards on a piece of paper.",
    .meanLines = {"Mean for group 1 = 19     Overall", "Mean for group 2 = 24     mean = 25",
                  "Mean for group 3 = 32"},
    .between = {344, "172"},
    .within = {274, "30.44"},
    .test = {2, 9, 5.65},
    .id = "questb",
    .right = {"y|yes",
              "Correct. Our F-ratio of 5.65 is GREATER than the tabled critical F-value of 4.26, "
              "so we must conclude that they differ significantly."},
    .wrong = {"n|no",
              "No. Our F-ratio of 5.65 is GREATER than the tabled critical F-value of 4.26, so we "
              "must conclude that they differ significantly."},
};

void DescribeGroups(const WorkedExample& example) {
  example.introduce();
  NewLine(1);
  WriteLine("-The first group will be deprived of");
  WriteLine(" sleep for 24 hours.");
  NewLine(1);
  WriteLine("-The second group will be deprived of");
  WriteLine(" sleep for 36 hours.");
  NewLine(1);
  WriteLine("-The third group will be deprived of");
  WriteText(" sleep for 48 hours.");
  WaitForEnterAndClear();
}

void DescribeTask(const WorkedExample& example) {
  StartPage(0, 20);
  WriteLine("When their period of sleep deprivation");
  WriteLine("is over, we ask each person in each of");
  WriteLine("the three groups to write out the");
  WriteLine(example.taskLine);
  NewLine(2);
  WriteLine("We measure the number of seconds that");
  WriteLine("each person takes to do this.");
  NewLine(2);
  WriteLine("Rather than show all the calculations,");
  WriteText("we will just summarise them for you.");
  WaitForEnterAndClear();
}

// Writes the division out with its figures, for example 450/2 = 225, but does not perform it: the
// result is the text in `part`, which has to match the sum and `df`.
void WriteMeanSquare(const char* name, const VariancePart& part, const char* dfFormula, int df) {
  PlacePenBelow(0, 5);
  WriteLine("  SS", Sub(name), " = ", part.sumOfSquares, "    df", Sub(name), " = ", dfFormula,
            " = ", df);
  PlacePenBelow(0, 8);
  WriteText("  MS", Sub(name), " = SS", Sub(name), "/df", Sub(name));
  WriteLine(" = ", part.sumOfSquares, "/", df, " = ", part.meanSquare);
  NewLine(1);
}

void SummariseCalculations(const WorkedExample& example) {
  StartPage(0, 10);
  // These sizes are fixed for both examples and fit their degrees of freedom: 3 - 1 = 2 between
  // groups and 3 * (4 - 1) = 9 within them.
  WriteLine("G = 3  (the no. of groups)");
  WriteLine("n = 4  (the no. of people per group)");
  WriteLine("N = 12 (the total number of people)");
  NewLine(1);
  PlacePenBelow(0, 5);
  for (const char* line : example.meanLines) WriteLine(line);
  NewLine(1);
  WriteMeanSquare("BG", example.between, "G-1", example.test.numeratorDf);
  WriteMeanSquare("WG", example.within, "G(n-1)", example.test.denominatorDf);
  PlacePenBelow(0, 5);
  WriteText("Computed F-ratio = MS", Sub("BG"), "/MS", Sub("WG"), " = ",
            FRatioText(example.test.computed));
  WaitForEnterAndClear();
}

void LookUpCriticalValue(const FTest& test) {
  ShowFTableExcerpt();
  ShowTestFigures(test);
  StartCommentary();
  WriteLine("Above we have shown an excerpt from a");
  WriteLine("table of F-values corresponding to an");
  WriteLine(WriteAlpha, "-level of 0.05.");
  NewLine(1);
  WriteLine("The critical F-value to which we must");
  WriteLine("compare our computed F-value of ", FRatioText(test.computed));
  WriteText("has been highlighted.");
  HighlightCriticalF(test);
  // Waits without clearing, so that the table, the highlighted entry and the figures stay in view
  // for the question.
  WaitForEnter();
}

void AskForConclusion(const WorkedExample& example) {
  StartCommentary();
  WriteLine("Do we conclude that the three groups");
  WriteText("differ significantly ? ");
  SetCountUnrecognized(false);
  Ask({.id = example.id,
       .tries = 1,
       .right = example.right,
       .wrong = {example.wrong},
       .unrecognized = "Please answer \"yes\" or \"no\"."});
}

// The order matters: the pages before the lookup leave it a cleared screen, and the question
// relies on the table that the lookup leaves.
void RunExample(const WorkedExample& example) {
  DescribeGroups(example);
  DescribeTask(example);
  SummariseCalculations(example);
  LookUpCriticalValue(example.test);
  AskForConclusion(example);
}

}  // namespace

void RunForwardAlphabetExample() {
  RunExample(ForwardAlphabet);
}

void RunBackwardAlphabetExample() {
  RunExample(BackwardAlphabet);
}
