#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;

class Questions : public OnScreen {
 protected:
  // Asks a question of two tries and returns the screen at each wait.
  static std::vector<std::string> AskWith(std::deque<Keys> steps) {
    std::vector<std::string> seen;
    Script(steps, &seen);
    ClearWindow();
    PlacePen(40, 20);
    SetMaxTries(2);
    AddRightAnswer("a", "Good.");
    AddWrongAnswer("a|b", "No, and this is long enough to go on a second line.");
    SetUnrecognizedFeedback("What?");
    SetFinalFeedback("It is a.");
    AskQuestion("q");
    return seen;
  }

  static std::vector<int> Score() { return {QuestionsAsked, QuestionsRight, RightFirstTry}; }
};

TEST_F(Questions, ARightPatternComesBeforeAWrongOne) {
  EXPECT_THAT(AskWith({"a" + Enter, Enter}), ElementsAre("", "a\nGood."));
  EXPECT_THAT(Score(), ElementsAre(1, 1, 1));
  EXPECT_EQ(RightList.count + WrongList.count, 0);
  EXPECT_EQ(GetColor(), LightGrey);
}

TEST_F(Questions, ASecondTryStartsCleanEvenAfterTheStopDialog) {
  EXPECT_THAT(AskWith({"b..." + Enter, F10 + Enter + Enter, "a" + Enter, Enter}),
              ElementsAre("", "b...\nNo, and this is long enough to go on\na second line.", "",
                          "a\nGood."));
  EXPECT_THAT(Score(), ElementsAre(1, 1, 0));
}

TEST_F(Questions, TheFinalTextReplacesTheLastFeedback) {
  EXPECT_THAT(AskWith({"x" + Enter, Enter, "y" + Enter, Enter, Enter}),
              ElementsAre("", "x\nWhat?", "", "y\nWhat?", "y\nIt is a."));
  EXPECT_THAT(Score(), ElementsAre(1, 0, 0));
}

TEST_F(Questions, AnEmptyLineOnlyBeepsAndUnrecognisedAnswersCanBeFree) {
  SetCountUnrecognized(false);
  AskWith({Enter, "x" + Enter, Enter, "y" + Enter, Enter, "a" + Enter, Enter});
  EXPECT_THAT(Machine.tones, ElementsAre(1000, 0));
  EXPECT_THAT(Score(), ElementsAre(1, 1, 1));
}

// What a question of one try, whose patterns have been added, shows after the answer.
std::string ScreenAfter(const char* answer) {
  std::vector<std::string> seen;
  Script({answer + Enter, Enter}, &seen);
  ClearWindow();
  PlacePen(0, 20);
  SetMaxTries(1);
  SetUnrecognizedFeedback("What?");
  AskQuestion("q");
  return seen.back();
}

TEST_F(Questions, AWrongNumberAlsoTakesTheSlipsOfItsSpellingButARightOneDoesNot) {
  SetJudging(ExactSpelling);
  for (const auto& [answer, feedback] : {std::pair{"6", "Use the table."},
                                         {"0,6", "Use the table."},
                                         {"424", "That is the other."},
                                         {".4240", "That is the other."},
                                         {"693", "What?"},
                                         {"6.93", "What?"},
                                         {"0.6930", "Right."}}) {
    AddRightAnswer("0.693|.693", "Right.");
    AddWrongAnswer("0.6|.6", "Use the table.");
    AddWrongAnswer("0.424|.424", "That is the other.");
    const int right = QuestionsRight;
    EXPECT_EQ(ScreenAfter(answer), answer + ("\n" + std::string(feedback)));
    EXPECT_EQ(QuestionsRight - right, feedback == std::string_view("Right.")) << answer;
  }
}

TEST_F(Questions, AWrongNumberIsTakenByItsSpellingOnlyWhenNoOtherPatternFitsBetter) {
  // By value before spelling, and a slip that is near the right answer too tells nothing.
  for (const auto& [answer, feedback] : {std::pair{"255", "Not 255."},
                                         {"2 54", "Not 254."},
                                         {"2544", "Not 254."},
                                         {"264", "What?"},
                                         {"2633", "What?"}}) {
    AddRightAnswer("263", "Right.");
    AddWrongAnswer("254", "Not 254.");
    AddWrongAnswer("255", "Not 255.");
    EXPECT_EQ(ScreenAfter(answer), answer + ("\n" + std::string(feedback)));
  }
}

TEST_F(Questions, TheFeedbacksPlaceIsForOneQuestionAndItsCentringForAll) {
  const auto feedbackInk = [] {
    Script({"a" + Enter + Enter});
    ClearWindow();
    PlacePen(0, 20);
    AddRightAnswer("a", Block);
    AskQuestion("q");
    return InkOf(LightRed);
  };
  SetCenterFeedback(true);
  SetFeedbackPosition(320, 200);
  EXPECT_EQ(feedbackInk(), (ScreenBox{472, 200, 487, 215}));
  EXPECT_EQ(feedbackInk(), (ScreenBox{312, 52, 327, 67}));
}

}  // namespace
