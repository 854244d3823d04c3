// A short quiz on the basics of correlation.
#include "lessons/correlation_basics/linkup03/quiz_options.h"
#include "lessons/correlation_basics/shared/quiz_report.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/samples.h"
#include "toolkit/scatterplot.h"

namespace {

constexpr const char* LetterPrompt = "Answer a,b,c or d > ";
constexpr const char* NotALetter = "You must respond a, b, c or d.";
constexpr const char* TooStrong =
    "No, that is a stronger correlation than that shown by the scatterplot.";

// The scatterplot is of the option whose letter is the right answer.
struct ScatterplotQuestion {
  // Used in two ways: as the right answer, and as the index of the option that the sample is made
  // from. It must therefore lie between a and d.
  char letter;
  const char* praise;
  std::vector<Expected> wrong;
  const char* afterLastTry;
};

// The replies describe how the options compare, so they depend on the order in
// RandomScatterplotOptions. For instance, with (c) near zero, every other option really is
// stronger, which is why one reply serves a, b and d. Changing that order or its ranges means
// rewriting these texts.
const ScatterplotQuestion ScatterplotQuestions[] = {
    {'a',
     "Right!",
     {{"b", "No, that is a lower correlation than that shown by the scatterplot."},
      {"c", "No, that is a much lower correlation than that shown by the scatterplot."},
      {"d", "No, (d) is a negative correlation."}},
     "Sorry, That's 3 tries. The correct answer is (a)."},
    {'c',
     "Well done.",
     {{"a|b|d", TooStrong}},
     "Sorry, That's 3 tries. The correct answer is (c)."},
    {'d',
     "Very good.",
     {{"a", TooStrong},
      {"b", "No, (b) is a positive correlation."},
      {"c", "No, that is a weaker correlation than that shown by the scatterplot."}},
     "Sorry, That's 3 tries. The correct answer is (d)."},
};

// Letters follow the order of the array, so the first option is always a). Five places with two
// decimals leave room for a minus sign, and so 0.68 and -0.78 line up.
void WriteOptions(const char* indent, const QuizOptions& options) {
  char letter = 'a';
  for (const Real6 option : options) WriteLine(indent, Text255(letter++), ") ", Real(option, 5, 2));
}

// The numbers change from one run to the next but their roles do not: a is the high positive one,
// b the very low one, c the negative one and d exactly 0.1. The replies rely on this, and the one
// for d even names its value.
void AskQuizA1() {
  StartPage(40, 17);
  WriteLine("1. Which of the following correlation");
  WriteLine("   coefficients indicates the");
  WriteLine("   ", Underlined("strongest"), " relationship?");
  NewLine(2);
  WriteOptions("   ", RandomStrengthOptions());
  NewLine(2);
  WriteText(LetterPrompt);
  Ask({.id = "quiza1",
       .tries = 3,
       .right = {"c", "Correct!"},
       .wrong = {{"a",
                  "No. While this is the highest positive correlation, it is not the strongest. "
                  "Remember that strength is independent of the direction or sign."},
                 {"b", "No, this is a very low correlation."},
                 {"d", "No, 0.1 is a very low correlation. Maybe you confused it with 1.0."}},
       .unrecognized = NotALetter,
       .afterLastTry = "Sorry, that's 3 incorrect tries. The correct answer is (c)."});
}

void AskQuizA2(const ScatterplotQuestion& question) {
  const QuizOptions options = RandomScatterplotOptions();
  // The letter becomes an index: c gives 2 and so the option near zero. The target must be in
  // place before the sample is generated, and the same options are listed beside the plot, so the
  // right letter always belongs to the points shown.
  TargetCorrelation = options[question.letter - 'a'];
  GenerateCorrelatedSample(40);
  ClearWindow();
  DrawUnitScatterFrame();
  PlotSample(MarkPointYellow);
  StartText(330, 8);
  WriteLine("This scatterplot is");
  WriteLine("best represented by");
  WriteLine("which correlation?");
  NewLine(1);
  WriteOptions("    ", options);
  PlacePen(20, 227);
  WriteText(LetterPrompt);
  Ask({.id = "quiza2",
       .tries = 3,
       .right = {Text255(question.letter), question.praise},
       .wrong = question.wrong,
       .afterLastTry = question.afterLastTry});
}

void AskQuizA3() {
  // A minus sign is all that separates the right 0.45 from the wrong -0.45, so punctuation has to
  // count in judging this answer.
  SetJudging(MindPunctuation);
  StartPage(60, 35);
  WriteLine("Recall that the symbol used to");
  WriteLine("represent the correlation between");
  WriteText("two variables X and Y is r", Sub("xy"), ".");
  PlacePen(60, 140);
  WriteLine("Complete the following :");
  NewLine(1);
  WriteText("If r", Sub("xy"), " = 0.45, then r", Sub("yx"), " = ");
  // The bars separate answers that are accepted alike. The symbol rxy counts as right because the
  // correlation is the same in both directions, and -rxy gets the same reply as the negative
  // number.
  Ask({.id = "quiza3",
       .tries = 3,
       .right = {"rxy|0.45|.45", "Yes!"},
       .wrong = {{"-0.45|-.45|-rxy",
                  "If X is positively correlated with Y, Y must be positively correlated with X."}},
       .unrecognized = "No, but the answer is simple.",
       .afterLastTry = "That's three wrong answers. The correlation between X and Y is the same as "
                       "the correlation between Y and X. So the correct answer is 0.45."});
}

// The value 1.4 is impossible on purpose. Options a, b and c all take it at face value, so they
// share one reply, and only d notices that it lies outside -1 to +1.
void AskQuizA4() {
  StartPage(0, 35);
  WriteLine("If you obtained an r", Sub("xy"), " of +1.4");
  WriteLine("you would know that ...");
  NewLine(2);
  WriteLine("a) the relationship is extremely strong");
  WriteLine("b) the relationship is positive");
  WriteLine("c) both of the above");
  WriteLine("d) a computational error has been made");
  NewLine(2);
  WriteText(LetterPrompt);
  SetFeedbackPosition(40, Automatic);
  Ask({.id = "quiza4",
       .tries = 3,
       .right = {"d", "Yes, a correlation coefficient must be between -1 and +1."},
       .wrong = {{"b|c|a", "No, we have never seen a correlation so high."}},
       .unrecognized = NotALetter,
       .afterLastTry = "That's three wrong answers.  Recall that a correlation coefficient must be "
                       "between -1.0 and +1.0, so a computational error must have been made!"});
}

void Linkup03EndReport() {
  // The six questions are one on strength, three with scatterplots, one on symmetry and one on the
  // impossible value. A change to ScatterplotQuestions or to the calls in RunShortQuiz must be
  // matched here.
  ShowQuizReport({.asked = 6,
                  .nameColour = Cyan,
                  .toReview = {"LINKUP01", "LINKUP02"},
                  .next = "LINKUP04",
                  .nextTitle = {" - Types of Correlation", "           Coefficients."}});
}

// Randomize comes first because the options of the first four questions, and the points of the
// three scatterplots, are drawn at random. The report comes last, when all the answers are in.
void RunShortQuiz() {
  Randomize();
  AskQuizA1();
  for (const ScatterplotQuestion& question : ScatterplotQuestions) AskQuizA2(question);
  AskQuizA3();
  AskQuizA4();
  Linkup03EndReport();
}

}  // namespace

// Exact spelling is set before any question is asked. It suits the single letters that most
// answers consist of, and AskQuizA3 makes its own setting for signs and decimal points.
void Linkup03Main() {
  StartLesson("linkup03");
  SetJudging(ExactSpelling);
  ShowTitlePage(Cyan, 80, {"A Short Quiz", "on the", "Basics of", "Correlation"});
  RunShortQuiz();
  EndLesson();
}
