// The meaning of correlation.
#include "lessons/correlation_basics/linkup01/single_car.h"
#include "lessons/correlation_basics/linkup01/two_cars.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void DefineCorrelation() {
  StartPage(0, 35);
  WriteLine("Researchers are often interested in how");
  WriteText("two variables relate to each other.");
  NewLine(2);
  WriteLine("For example, what relationship exists");
  WriteLine("between a child's reading ability and");
  WriteText("his or her arithmetic ability ?");
  WaitForEnter();

  // The example stays on the page, since WaitForEnter does not clear it, and the definition is
  // added beneath.
  PlacePen(40, 210);
  WriteLine("We define the measurement of such");
  WriteLine("relationships as the ", In(Yellow, "correlation"));
  WriteText("between two variables.");
  SetPenColor(Red);
  DrawFrame(0, 175, 600, 287, -5);
  WaitForEnterAndClear();
}

void ListObservationUnits() {
  StartPage(0, 57);
  WriteLine("In general, researchers study the");
  WriteLine("association between two variables");
  WriteLine("within a group of observation units");
  WriteLine("such as:");
  NewLine(1);
  WriteLine("  (a) ", In(White, "persons  "), "   (b) ", In(White, "schools"));
  WriteLine("  (c) ", In(White, "cities  "), "    (d) ", In(White, "states"));
  WriteText("  (e) ", In(White, "cultures"));
  NewLine(3);
  WriteLine("Let's look at some of the questions");
  WriteText("that researchers may try to answer:");
  WaitForEnterAndClear();
}

// The page builds up one question at a time, with a pause before the next is written.
void ShowResearchQuestions() {
  StartPage(0, 28);
  WriteLine("Is performance in science related to");
  WriteLine("the amount of time spent studying ?");
  Pause(200);
  NewLine(1);
  WriteLine("Is there an association between the");
  WriteLine("quality of the home environment and");
  WriteLine("delinquent behaviour ?");
  Pause(200);
  NewLine(1);
  WriteLine("Does the size of a class relate to the");
  WriteLine("gains in achievement of its pupils ?");
  Pause(200);
  NewLine(1);
  WriteLine("Do people who speak more fluently tend");
  WriteText("to have a larger vocabulary ?");
  Pause(100);
  WaitForEnterAndClear();
}

void ShowMoreResearchQuestions() {
  StartPage(0, 85);
  WriteLine("Do results in the last year of high");
  WriteLine("school relate to results in first-year");
  WriteText("university examinations ?");
  Pause(300);
  NewLine(2);
  WriteLine("Does the quality of teaching relate to");
  WriteLine("performance in reading ?");
  Pause(200);
  WriteLine("        ... in mathematics ?");
  Pause(100);
  WriteText("        ... in computer skills ?");
  Pause(100);
  WaitForEnterAndClear();
}

// Stands outside the replay loop in Linkup01Main, so a student who asks for the examples again
// goes straight back to the cars.
void IntroduceStrengthAndDirection() {
  StartPage(0, 42);
  WriteLine("Generally, a measure of correlation");
  WriteText("provides 2 pieces of information :");
  NewLine(2);
  WriteLine("1. The ", In(Yellow, "strength "), "of relationship or");
  WriteText("association between 2 variables.");
  NewLine(1);
  WriteText("2. The ", In(Yellow, "direction "), "of the relationship.");
  NewLine(3);
  WriteText("Let's look at a simple illustration ...");
  WaitForEnterAndClear();
}

// Asks whether to go through a set of examples again; true means yes and keeps the caller's loop
// going. `secondLine` ends the question, so the number in it has to fit the examples shown in that
// loop.
bool WantsReplay(const char* secondLine) {
  const auto prompt = [&] {
    ClearArea(0, 0, 630, 280);
    StartText(80, 140);
    WriteLine("Would you like to see those");
    WriteText(secondLine);
  };
  const auto refuse = [] {
    // Row 288 lies below the area that `prompt` clears, which ends at 280, so writing the question
    // again does not by itself wipe this reminder.
    PlacePen(80, 288);
    WriteText("Please respond \"YES\" or \"NO\"");
  };
  return AskUntilYesOrNo(prompt, refuse);
}

// The pen is on the last of the terms.
void BracketTerms(int halfHeight, const char* aspect) {
  // The height is read before anything is drawn, because the bracket and the text beside it move
  // the pen.
  const int y = GetY();
  Pause(100);
  // The arms start halfHeight above and below y and meet at (270, y). The three strength terms get
  // a half height of 26, the two direction terms 17.
  DrawLine(240, y - halfHeight, 270, y);
  DrawLineTo(240, y + halfHeight);
  StartText(290, y - 10);
  WriteLine("... to show ", In(Yellow, aspect));
  WriteText("    of correlation");
}

void NameTheTerms() {
  StartPage(80, 35);
  WriteLine("We can describe the degree of");
  WriteLine("correlation between 2 variables");
  WriteText("using such terms as ...");
  NewLine(2);
  SetPenColor(LightGreen);
  WriteLine("strong");
  WriteLine("moderate");
  // WriteText, unlike WriteLine, leaves the pen on the line of this term, where BracketTerms takes
  // its height from.
  WriteText("low");
  BracketTerms(26, "strength");
  Pause(100);
  PlacePen(80, 227);
  SetPenColor(LightGreen);
  WriteLine("positive");
  WriteText("negative");
  BracketTerms(17, "direction");
  WaitForEnterAndClear();
}

void AnnounceSingleCarExamples() {
  StartPage(80, 105);
  WriteLine("Once again let's look at some");
  WriteLine("simple examples to demonstrate");
  WriteLine("the notions of ", In(Yellow, "strength "), "and");
  WriteText(In(Yellow, "direction "), "of correlation.");
  WaitForEnterAndClear();
}

// Accepts either aspect, and after two misses gives one away. The page is not cleared at the end,
// because AskQ2 writes its question below this one.
void AskQ1() {
  StartPage(20, 17);
  WriteLine("So, a measure of correlation provides");
  WriteLine("two pieces of information about the");
  WriteText("relationship between two variables.");
  NewLine(1);
  WriteText("Name one of them.");
  PlacePen(20, 135);
  WriteText("Answer > ");
  SetFeedbackPosition(30, 170);
  Ask({.id = "q1",
       .tries = 2,
       .right = {"strength|direction", "Correct!"},
       .unrecognized = "Wrong.",
       .afterLastTry = "One of them is \"strength\"."});
}

// A student who named neither has been told "strength".
void AskQ2(Text255 firstAnswer) {
  // After "direction" as the first answer, the second question wants "strength". After "strength",
  // or after two wrong answers, it wants "direction".
  const bool namedDirection = MatchAnswer("DIRECTION", firstAnswer, PatternText);
  const Text255 known = namedDirection ? "direction" : "strength";
  const Text255 other = namedDirection ? "strength" : "direction";
  StartText(20, 218);
  WriteText("What is the other one?");
  PlacePen(20, 262);
  WriteText("Answer > ");
  // Feedback moves from y 170 to below the second answer line, clear of the first question and its
  // reply.
  SetFeedbackPosition(30, 297);
  // Repeating the aspect already known gets a reply of its own instead of the plain "Incorrect."
  Ask({.id = "q2",
       .tries = 2,
       .right = {other, "Well done!"},
       .wrong = {{known, "We want the OTHER one."}},
       .unrecognized = "Incorrect.",
       .afterLastTry = "The other is \"" + other + "\"."});
}

void ShowClosingPage() {
  StartPage(48, 42);
  WriteLine("By now you should have some idea");
  WriteText("of what is meant by correlation.");
  NewLine(2);
  WriteLine("As we have just seen, correlation");
  WriteLine("has two aspects - ", In(Yellow, "strength "), "and");
  WriteText(In(Yellow, "direction"), ".");
  NewLine(2);
  WriteLine("How can we express both of these");
  WriteText("aspects using a single index ?");
  NewLine(2);
  WriteLine("The next lesson, called ", In(Cyan, "LINKUP02,"));
  WriteText("will answer this question.");
  WaitForEnterAndClear();
}

}  // namespace

// Runs the lesson from its title to its closing page, between StartLesson and EndLesson. The two
// sets of car examples sit in loops that show them at least once and repeat while the student asks
// for it. The terms for strength and direction come between the loops, so the student has met them
// before the second set.
void Linkup01Main() {
  StartLesson("linkup01");
  SetCenterFeedback(true);
  ShowTitlePage(Cyan, 87, {"The Meaning", "of", "Correlation"});
  DefineCorrelation();
  ListObservationUnits();
  ShowResearchQuestions();
  ShowMoreResearchQuestions();
  IntroduceStrengthAndDirection();
  do {
    ShowTwoCarExamples();
    ShowRandomCarMovements();
  } while (WantsReplay("4 examples again? "));
  NameTheTerms();
  AnnounceSingleCarExamples();
  do {
    ShowSingleCarExamples();
  } while (WantsReplay("3 examples again? "));
  AskQ1();
  // This has to follow AskQ1 directly, as it picks the second question from the reply that AskQ1
  // left in AnswerText. AskQ2 takes a copy, so its own question cannot change the answer it works
  // from.
  AskQ2(AnswerText);
  ShowClosingPage();
  EndLesson();
}
