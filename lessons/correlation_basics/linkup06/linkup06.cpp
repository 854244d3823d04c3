// The mastery quiz on Pearson's correlation coefficient.
#include "lessons/correlation_basics/linkup06/coefficient_options.h"
#include "lessons/correlation_basics/shared/quiz_report.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Adds 5 to the line advance that WriteLine has already made and leaves x alone, so options stand
// a little further apart than the lines within one option.
void OptionGap() {
  MovePen(GetX(), GetY() + 5);
}

// The four lettered questions go through here. The texts in afterLastTry speak of 3 wrong answers,
// so they have to change along with the number of tries.
void AskForLetter(const char* id, const Expected& right, const std::vector<Expected>& wrong,
                  const char* afterLastTry) {
  WriteText(In(Yellow, "Answer a,b,c or d > "));
  Ask({.id = id,
       .tries = 3,
       .right = right,
       .wrong = wrong,
       .unrecognized = "Please respond a,b,c or d.",
       .afterLastTry = afterLastTry});
}

// One try only. The feedback for the wrong answer serves for unrecognised input too, so a reply
// such as "maybe" gets the same explanation as the wrong word.
void AskYesOrNo(const char* id, const Expected& right, const Expected& wrong) {
  NewLine(1);
  WriteText(In(Yellow, "Answer YES or NO > "));
  Ask({.id = id, .tries = 1, .right = right, .wrong = {wrong}, .unrecognized = wrong.feedback});
}

void AskQuizB1() {
  // Only the numbers are random. The letters keep their roles, which is why the answer and the
  // remarks below can be fixed: with 0.55, 0.03, -0.64 and 0.45, (c) is the greatest in magnitude
  // although it is the smallest number.
  const CoefficientOptions options = RandomCoefficientOptions();
  StartPage(30, 26);
  WriteLine("   Which of the following Pearson");
  WriteLine("   product-moment correlation");
  WriteLine("   coefficients indicates the");
  WriteLine("   greatest linear relationship");
  WriteLine("   between two variables ?");
  NewLine(1);
  WriteLine("          (a) ", Real(options.a, 5, 2));
  OptionGap();
  WriteLine("          (b) ", Real(options.b, 5, 2));
  OptionGap();
  WriteLine("          (c) ", Real(options.c, 5, 2));
  OptionGap();
  WriteLine("          (d) ", Real(options.d, 5, 2));
  NewLine(1);
  AskForLetter("quizb1", {"c", "Yes!"},
               {{"a", "No. This is the greatest POSITIVE relationship."},
                {"b", "No. This is the WEAKEST relationship."},
                {"d", "No. There are two other values that are greater in magnitude."}},
               "That's 3 incorrect answers. The right answer is (c).");
}

// Draws the table to the right of the question and leaves the pen and colour changed, so the
// caller has to place the pen again.
void DrawScorePairs(int top) {
  SetPenColor(LightCyan);
  DrawFrame(434, top, 636, top + 140, 0);
  StartText(440, top + 8);
  WriteLine("Scores (n=5)");
  WriteText("   X    Y");
  // Returns to the start of the line just written, so that the underscores fall below the letters
  // X and Y on that same line.
  PlacePen(440, GetY());
  WriteLine("  __   __");
  SetPenColor(Yellow);
  // X and Y add up to 60 in all five pairs, so Y falls by exactly as much as X rises and r is -1.
  WriteLine("  20   40");
  WriteLine("  30   30");
  WriteLine("  40   20");
  WriteLine("  50   10");
  WriteText("  60    0");
}

void AskQuizB2() {
  StartPage(0, 8);
  WriteLine("Which of the correlation coefficients");
  WriteLine("listed below would you expect to best");
  WriteLine("describe the relationship between the");
  WriteLine("two measures X and Y at right ?");
  PlacePenBelow(0, 8);
  // Taken before the options move the pen, so that the table's frame starts level with them.
  const int tableTop = GetY();
  NewLine(1);
  WriteLine("   (a) -1.0");
  OptionGap();
  WriteLine("   (b)  0.0");
  OptionGap();
  WriteLine("   (c)  0.5");
  OptionGap();
  WriteText("   (d)  1.0");
  // Must be read before DrawScorePairs, which takes the pen away to the table. The 60 counts from
  // the line of option (d), since WriteText does not end it.
  const int promptY = GetY() + 60;
  DrawScorePairs(tableTop);
  StartText(0, promptY);
  AskForLetter("quizb2", {"a", "Correct!"},
               {{"b|c",
                 "No. There is a much stronger relationship between X and Y. Try to imagine what "
                 "the scatterplot would look like."},
                {"d",
                 "No. When a correlation is +1.0, persons who score high on X also score high on "
                 "Y. That is not the case here."}},
               "That's 3 incorrect answers. The right answer is (a) -1.0.");
}

void AskQuizB3() {
  StartPage(0, 0);
  WriteLine("A Pearson r", Sub("xy"), " of -.5 between reading");
  WriteLine("scores (X) and the number of days");
  WriteLine("absent from school (Y) indicates that:");
  NewLine(1);
  WriteLine("(a) half of the reading scores are");
  WriteLine("    less than the corresponding number");
  WriteLine("    of days absent from school.");
  OptionGap();
  WriteLine("(b) larger reading scores tend to be");
  WriteLine("    associated with fewer days absent.");
  OptionGap();
  WriteLine("(c) the sum of cross-products (", WriteSummationSign, "XY)");
  WriteLine("    is equal to -.5 .");
  OptionGap();
  WriteLine("(d) almost no relationship exists");
  WriteLine("    between X and Y.");
  OptionGap();
  AskForLetter(
      "quizb3", {"b", "Good."},
      {{"a",
        "No. In fact, it may be the case that for every person the reading score is GREATER than "
        "the number of days absent."},
       {"c",
        "No. The correlation coefficient is not the same quantity as the sum of cross-products."},
       {"d", "No. A correlation of -.5 between these two variables could be quite meaningful."}},
      "That's 3 incorrect answers. The right answer is (b).");
}

void AskQuizB41() {
  WriteLine("(a) different standard deviations?");
  AskYesOrNo("quizb41", {"y|yes", "Correct."}, {"n|no", "But it DOES ... in the denominator."});
}

void AskQuizB42() {
  WriteLine("(b) different means for the");
  WriteLine("    X and Y variables?");
  AskYesOrNo("quizb42", {"y|yes", "Right!"},
             {"n|no",
              "Wrong. The standard deviations and the covariance are computed using deviations "
              "from the means."});
}

void AskQuizB43() {
  WriteLine("(c) the kind of measurement ?");
  WriteLine("    (e.g., ordinal,nominal,");
  WriteLine("         interval or ratio)");
  AskYesOrNo("quizb43", {"n|no", "Correct!"},
             {"y|yes", "Wrong. It assumes at least interval level data."});
}

// Handed to WriteText as a piece, so it draws from wherever the pen is. For a pen at y 100 the bar
// is at 107, the covariance at 90 and the deviations at 110. The pen ends on the lower row.
void WriteCovarianceOverDeviations() {
  const int left = GetX();
  const int barY = GetY() + 7;
  PlacePen(left + 8, barY - 17);
  WriteText("s", Sub("xy"));
  DrawLine(GetX(), barY, left, barY);
  PlacePen(left, barY + 3);
  WriteText("s", Sub("x"), "s", Sub("y"));
}

void ShowFundamentalEquation() {
  StartPage(0, 26);
  WriteLine("The fundamental equation for Pearson");
  WriteLine("correlation is");
  NewLine(1);
  WriteText("    r", Sub("xy"), " = ", WriteCovarianceOverDeviations);
  NewLine(3);
  // Both the explanation and the question that replaces it start at this y, below the equation,
  // which the three items refer to.
  const int belowEquation = GetY();
  PlacePen(0, belowEquation);
  WriteLine("That is, correlation is the ratio of");
  WriteLine("the covariance between two sets of");
  WriteLine("values and the product of their");
  WriteText("standard deviations.");
  WaitForEnter();

  ReplaceText(30, belowEquation);
  WriteLine("Does this formula account for ...");
  NewLine(1);
  const int itemY = GetY();
  // Each item starts at the same y, so it takes the place of the one before while the question's
  // opening line stays above.
  for (const auto askItem : {AskQuizB41, AskQuizB42, AskQuizB43}) {
    ReplaceText(30, itemY);
    askItem();
  }
}

void AskQuizB5() {
  StartPage(0, 0);
  WriteLine("If the correlation coefficient computed");
  WriteLine("between creativity and intelligence is");
  WriteLine("zero, then we may say that ...");
  NewLine(1);
  WriteLine(" (a) creativity depends on");
  WriteLine("     intelligence.");
  OptionGap();
  WriteLine(" (b) creativity is independent of");
  WriteLine("     intelligence.");
  OptionGap();
  WriteLine(" (c) creativity and intelligence");
  WriteLine("     scores are equal.");
  OptionGap();
  WriteLine(" (d) intelligence is a function");
  WriteLine("     of creativity.");
  OptionGap();
  AskForLetter("quizb5", {"b", "Well done!"},
               {{"a|d", "No. A correlation of zero implies independence or no relationship."},
                {"c",
                 "No. A correlation coefficient gives NO indication of what the scores of the two "
                 "variables actually are."}},
               "That's 3 wrong answers. The correct answer is (b). A zero correlation implies that "
               "the variables are independent.");
}

void Linkup06EndReport() {
  // Seven is four lettered questions and three yes-or-no items. The count is written by hand, so
  // it must follow when a question is added or dropped.
  ShowQuizReport({.asked = 7,
                  .nameColour = LightCyan,
                  .toReview = {"LINKUP04", "LINKUP05"},
                  .next = "LINKUP07",
                  .nextTitle = {" - Correlation of", "           Ranked Data."}});
}

}  // namespace

void Linkup06Main() {
  StartLesson("linkup06");
  SetCenterFeedback(true);
  SetJudging(ExactSpelling);
  ShowTitlePage(LightCyan, 80, {"Mastery", "Quiz", "on", "Pearson", "Correlation"});
  // Has to come before AskQuizB1, which draws the random coefficients.
  Randomize();
  AskQuizB1();
  AskQuizB2();
  AskQuizB3();
  ShowFundamentalEquation();
  AskQuizB5();
  Linkup06EndReport();
  EndLesson();
}
