// Purposes and situations for the analysis of variance.
#include "lessons/anova/fratio01/classrooms.h"
#include "lessons/anova/fratio01/definitions.h"
#include "lessons/anova/fratio01/figures.h"
#include "lessons/anova/fratio01/story.h"
#include "lessons/anova/shared/anova_title.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/score_report.h"

namespace {

// Both confused-variable replies use this, since the answers to one question are the typical
// mistakes in the other.
constexpr const char* VariablesConfused =
    "No. You are confusing the dependent and independent variables.";
constexpr const char* RecallTheExample =
    "No. Recall that we were looking at differences in reading achievement of two groups, each "
    "with a different seating plan.";

void ShowTitle() {
  ShowAnovaTitle(263, {"PURPOSES AND SITUATIONS", "FOR ANOVA"});
  WaitForEnterAndClear();
}

void IntroduceTheStory() {
  StartPage(10, 150);
  WriteLine("Before giving a formal definition of ");
  WriteLine("ANOVA let's look at a simple situation");
  WriteText("where ANOVA could be used.");
  WaitForEnterAndClear();
}

// The rooms are drawn after the first page is cleared and are left standing at the end, because
// the quiz is asked beneath them. That is why the last wait does not clear.
void RecallSeatingPlans() {
  StartPage(10, 120);
  WriteText("Let's go back to our second example.");
  WaitForEnterAndClear();

  DrawTwoSeatingPlans();
  StartText(10, 200);
  WriteLine("Here we were looking at differences");
  WriteLine("in reading achievement of two groups,");
  WriteLine("each having been taught using different");
  WriteLine("seating plans - ", In(RedGroupColour, "conventional"), " and");
  WriteText(In(BlueGroupColour, "perimeter"), ".");
  WaitForEnter();
}

void AskDependentVariable() {
  // Replaces the text under the rooms and leaves the pictures up as a reminder.
  StartCommentary(10, 200);
  WriteLine("What was the dependent variable in");
  WriteText("this example ? ");
  // This setting stays on for AskIndependentVariable as well, until AskFactorType turns it off. A
  // reply that matches neither list then counts as an answer.
  SetCountUnrecognized(true);
  Ask({.id = "Quest3",
       .tries = 3,
       .right = {"reading achievement|achievement|ability|reading test|scores|grades|reading",
                 "  Correct."},
       .wrong = {{"seating|seats|seating plan|arrangement|seating plans|arrangements",
                  VariablesConfused}},
       .unrecognized = RecallTheExample,
       .afterLastTry =
           "That's three wrong answers. The dependent variable is reading achievement."});
}

// Mirrors AskDependentVariable: what was right there is wrong here. A synonym added to one
// question's right answers probably belongs among the other's wrong ones.
void AskIndependentVariable() {
  StartCommentary(10, 200);
  WriteLine("What was the independent variable,");
  WriteText("or factor ? ");
  Ask({.id = "Quest4",
       .tries = 3,
       .right =
           {"seating|seats|seating plan|seating arrangement|seating plans|seating arrangements",
            "   Good."},
       .wrong = {{"achievement|reading achievement|ability|reading test|scores|grades|reading",
                  VariablesConfused}},
       .unrecognized = RecallTheExample,
       .afterLastTry =
           "That's three wrong answers. The independent variable is seating arrangement."});
}

void AskFactorType() {
  StartCommentary(10, 180);
  WriteLine("The factor was seating arrangement.");
  PlacePenBelow(10, 5);
  WriteLine("Is this factor:");
  WriteLine("    (a) quantitative");
  WriteText(" or (b) qualitative ? ");
  // There is a single try, so a stray reply must not use it up; the student is asked for "a" or
  // "b" instead.
  SetCountUnrecognized(false);
  // With two choices, a second try would give the answer away. The reply to the wrong choice
  // explains the right one, so no text is needed for after the last try.
  Ask({.id = "quest5",
       .tries = 1,
       .right = {"b|qualitative",
                 "Correct. The seating arrangements can be put into one of two categories. They "
                 "cannot be measured."},
       .wrong = {{"a|quantitative",
                  "No. A seating arrangement cannot be measured. It is classified as either "
                  "conventional or perimeter."}},
       .unrecognized = "Please answer \"a\" or \"b\"."});
}

void RunQuiz() {
  // The opinions asked for during the story do not count.
  QuestionsRight = RightFirstTry = 0;
  // Otherwise "quantitative" would pass as a misspelling of "qualitative".
  SetJudging(ExactSpelling);
  // The counters and the judging have to be set before this first question, and they hold for all
  // three.
  AskDependentVariable();
  AskIndependentVariable();
  AskFactorType();
}

void Fratio01EndReport() {
  StartPage(10, 42);
  WriteLine("That's the end of this lesson.");
  NewLine(1);
  // The 3 is the number of questions in RunQuiz, here and in AdviceOnScore below; a question added
  // there must be counted in both.
  WriteScore(3, " quiz questions that you were");
  NewLine(1);
  WriteAdvice(AdviceOnScore(3, 2), ".");
  WaitForEnterAndClear();
}

}  // namespace

void Fratio01Main() {
  StartLesson("fratio01");
  // The stories put these pictures on the screen, so they are built before anything is told.
  BuildTeacherFigure();
  BuildStudentFigures();
  ShowTitle();
  IntroduceTheStory();
  // Comes before the stories, as the split and the scores are drawn from the random generator.
  Randomize();
  TellSameTeacherStory();
  TellSeatingPlanStory();
  DefineAnova();
  ShowExampleStudies();
  IntroduceFactorTypes();
  ClassifyExampleFactors();
  // Leaves the two rooms on the screen for RunQuiz, so nothing that clears may come between them.
  RecallSeatingPlans();
  RunQuiz();
  NameOneWayAnova();
  Fratio01EndReport();
  EndLesson();
}
