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
