// The square of r as the proportion of variance that two variables have in common.
#include "lessons/correlation_further/linkup09/figures.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void IntroduceRSquared() {
  StartPage(30, 35);
  WriteLine("If we square a Pearson correlation");
  WriteLine("coefficient, r, the result is the");
  WriteLine("quantity r", Sup("2"), ".");
  NewLine(2);
  WriteLine("r", Sup("2"), " has an interesting interpretation");
  WriteLine("in terms of the variance of the two");
  WriteLine("variables involved.");
  NewLine(2);
  WriteLine("In this lesson we will describe and");
  WriteLine("demonstrate this interpretation.");
  NewLine(1);
  WriteText("However, we will omit any \"proofs\".");
  WaitForEnterAndClear();
}

// Goes back to the left edge, writes the term in yellow and then sets the margin where the term
// ends. The lines that follow therefore align beside the term. Without the return to 0, a second
// definition would start at the margin of the first.
void StartDefinition(const char* term, const Piece& scripts) {
  PlacePen(0, GetY());
  WriteText(In(Yellow, term, scripts), MarginHere);
}

void DefineTheProportions() {
  StartPage(0, 43);
  StartDefinition("    r", Sub("xy"));
  WriteLine(" is a measure of association");
  WriteLine(" between two variables X and Y.");
  // The pauses bring in the definitions one after another without asking for Enter.
  Pause(200);
  NewLine(2);
  StartDefinition("    r", SubSup("xy", "2"));
  WriteLine(" represents the proportion of the");
  WriteLine(" variance of X that is associated");
  WriteLine(" with Y.");
  Pause(300);
  NewLine(2);
  StartDefinition("  1-r", SubSup("xy", "2"));
  WriteLine(" is the proportion of variance");
  WriteText(" of X that is independent of Y.");
  WaitForEnterAndClear();
}

void ExplainTheSymmetry() {
  StartPage(0, 26);
  // Since r is the same in both directions, so is its square, and this is what the yellow
  // statement below puts into words.
  WriteLine("Recall r", Sub("xy"), " = r", Sub("yx"), " and so r", SubSup("xy", "2"), " = r",
            SubSup("yx", "2"), ".");
  NewLine(1);
  WriteLine("(We usually leave off the subscripts");
  WriteLine(" and simply write r or r", Sup("2"), ".)");
  NewLine(2);
  WriteText("In other words:");
  PlacePenBelow(20, 35);
  SetPenColor(Yellow);
  WriteLine("The proportion of the variance of X");
  WriteLine("that is associated with Y is equal");
  WriteLine("to the proportion of the variance");
  WriteText("of Y that is associated with X.");
  WaitForEnterAndClear();
}

void StateTheInterpretation() {
  StartPage(20, 140);
  WriteLine("Therefore, r", Sup("2"), " is often interpreted");
  WriteLine("as the proportion of variance that");
  WriteText("X and Y have in common.");
  SetPenColor(LightRed);
  // The frame has fixed corners around the text that starts at y = 140, so a change to the text or
  // its position needs new corners too.
  DrawFrame(6, 113, 576, 218, 3);
  WaitForEnterAndClear();
}

// Everything about the question is set up first, as AskQuestion at the end is what puts it to the
// student. The example is the r = 0.8 that IntroduceTheCircles has already shown.
void AskForVarianceInCommon() {
  StartPage(0, 26);
  WriteLine("Just to make sure that you have been");
  WriteLine("paying attention ...");
  NewLine(2);
  WriteLine("Suppose that verbal and non-verbal IQ");
  WriteLine("correlate 0.8 at the grade 7 level.");
  NewLine(1);
  WriteLine("What percentage of the variance is");
  WriteText("in common ? ");
  SetCenterFeedback(true);
  SetFeedbackColor(LightCyan);
  SetJudging(MindPunctuation);
  SetJudging(ExactSpelling);
  // The first hint gives only the method, to square r. The answer itself is kept for the final
  // feedback.
  SetMaxTries(2);
  // 0.8 squared is 0.64, or 64%. Bars separate the accepted forms, so another spelling has to be
  // added to the list as a form of its own.
  AddRightAnswer("64|64.0|64%|64.0%|64 %|64 percent|64 per cent|sixty-four|sixty four", "Good!!!");
  // The proportion also counts as right, but its feedback points out that a percentage was asked
  // for.
  AddRightAnswer("0.64|.64",
                 "Close enough - .64 is the proportion which is equivalent to 64 percent.");
  SetUnrecognizedFeedback("No, you must square r to get the answer.");
  SetFinalFeedback("The correct answer is 64%, the square of 0.8.");
  AskQuestion("q1");
}

void ShowClosingPage() {
  StartPage(20, 100);
  WriteLine("You should now be ready to proceed");
  WriteLine("to the next lesson, ", In(LightCyan, "LINKUP10"), ", to");
  WriteLine("find out how to test hypotheses");
  WriteText("about correlation coefficients.");
  WaitForEnterAndClear();
}

}  // namespace

// The definitions come before the figures that illustrate them, and the question follows both,
// since its answer depends on them.
void Linkup09Main() {
  StartLesson("linkup09");
  ShowTitlePage(LightCyan, 60, {"The", "Variance", "Interpretation", "of", "Correlation"});
  IntroduceRSquared();
  DefineTheProportions();
  ExplainTheSymmetry();
  StateTheInterpretation();
  IntroduceTheCircles();
  ShowMoreFigures();
  AskForVarianceInCommon();
  ShowClosingPage();
  EndLesson();
}
