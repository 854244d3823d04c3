/*
 * Puts questions to the student in two ways. The two on rejecting the null hypothesis go through
 * one helper, which hands Ask a right and a wrong answer, while the other two loop until the reply
 * is usable and judge nothing. Refusing the prerequisite question ends the lesson, and the letter
 * prompt returns its result to the caller.
 */
#include "lessons/hypothesis/Juryroom/questions.h"

#include "lessons/hypothesis/Juryroom/plots.h"
#include "toolkit/lesson_toolkit.h"

namespace {

constexpr const char* Yes = "y|Y|yes|YES";
constexpr const char* No = "n|N|no|NO";
constexpr const char* YesOrNoPlease = "Please answer \"yes\" or \"no\".";

// One try settles the question, so each reply text has to carry its own reason. A reply that
// matches neither list gets the same reminder as in ConfirmPrerequisite.
void AskYesOrNo(const char* id, const Expected& right, const Expected& wrong) {
  Ask({.id = id, .tries = 1, .right = right, .wrong = {wrong}, .unrecognized = YesOrNoPlease});
}

}  // namespace

void ConfirmPrerequisite() {
  StartPage(10, 71);
  WriteLine("Before doing this lesson you should ");
  WriteLine("have already completed the lesson:");
  NewLine(2);
  WriteText(In(Yellow, " Samplaw - The Central Limit Theorem"));
  const auto prompt = [] {
    PlacePen(10, 199);
    WriteText("Do you want to continue ? ");
    ClearRestOfLine();
  };
  const auto refuse = [] {
    Beep();
    PlacePen(10, 230);
    WriteText(YesOrNoPlease);
  };
  if (!AskUntilYesOrNo(prompt, refuse)) EndLesson();
}

void AskQuest1() {
  SetJudging(ExactSpelling);
  PlacePenBelow(10, 42);
  WriteText("Would you reject H", Sub("0"), " here ? ");
  AskYesOrNo("quest1", {No, "Correct. 117.5 is less than the cutoff point."},
             {Yes, "Wrong. 117.5 is less than the cutoff point."});
}

void AskQuest4(Real6 mean, Real6 cutoff) {
  ClearFrom(0, BelowShortPlot);
  StartNote(LightGrey, 10, 270);
  WriteLine("In this situation, would you reject the null hypothesis");
  WriteText("that the children are Martians ? ");
  SetCountUnrecognized(false);
  const Text255 ending = FormatOneDecimal(mean) + ".";
  // Which answer is right depends on the figures passed in: a mean of 121.3 with a cutoff of 119
  // makes Yes right, and a mean of 117.5 with the same cutoff makes No right.
  if (cutoff < mean) {
    AskYesOrNo("quest4", {Yes, "Correct. The cutoff is less than " + ending},
               {No, "Wrong. The cutoff is less than " + ending});
  } else {
    AskYesOrNo("quest4", {No, "Correct. The cutoff is greater than " + ending},
               {Yes, "Wrong. The cutoff is greater than " + ending});
  }
}

std::optional<char> ReadChoiceLetter(bool enterAllowed) {
  UseNormalColour();
  while (true) {
    PlacePen(10, 306);
    WriteText("Enter your choice", enterAllowed ? " (or ENTER to continue the lesson)" : "", " > ");
    ClearRestOfLine();
    const char letter = ReadReplyLetter();
    // An empty reply is looked at before the range test, because it holds no letter. When ENTER is
    // not allowed it falls through to the beep and the prompt is written again.
    if (enterAllowed && AnswerText.Empty()) return std::nullopt;
    if (letter >= 'A' && letter <= 'E') return letter;
    Beep();
  }
}
