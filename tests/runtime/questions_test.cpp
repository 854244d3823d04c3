/*
 * Plays whole questions through AskQuestion and checks the text on the screen at each wait and the
 * score afterwards. Patterns, feedback texts and the number of tries are set before the call, and
 * the keys are scripted ahead. A question uses up its patterns, so tests that ask repeatedly add
 * them again each time. The score adds up over the questions of a lesson.
 */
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
    // This pattern also contains the right answer a, so a test can tell which list is searched
    // first.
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
  // Both lists are empty after the question, so its patterns cannot leak into the next one.
  EXPECT_EQ(RightList.count + WrongList.count, 0);
  EXPECT_EQ(GetColor(), LightGrey);
}

TEST_F(Questions, ASecondTryStartsCleanEvenAfterTheStopDialog) {
  // The second step opens and closes the stop dialog while the feedback is on show, then goes on
  // to the next try. The empty third screen shows that answer and feedback are gone.
  EXPECT_THAT(AskWith({"b..." + Enter, F10 + Enter + Enter, "a" + Enter, Enter}),
              ElementsAre("", "b...\nNo, and this is long enough to go on\na second line.", "",
                          "a\nGood."));
  EXPECT_THAT(Score(), ElementsAre(1, 1, 0));
}

TEST_F(Questions, TheFinalTextReplacesTheLastFeedback) {
  // After the second and last try, one more Enter exchanges the feedback for the final text while
  // the answer y stays on the screen.
  EXPECT_THAT(AskWith({"x" + Enter, Enter, "y" + Enter, Enter, Enter}),
              ElementsAre("", "x\nWhat?", "", "y\nWhat?", "y\nIt is a."));
  EXPECT_THAT(Score(), ElementsAre(1, 0, 0));
}

TEST_F(Questions, AnEmptyLineOnlyBeepsAndUnrecognisedAnswersCanBeFree) {
  SetCountUnrecognized(false);
  AskWith({Enter, "x" + Enter, Enter, "y" + Enter, Enter, "a" + Enter, Enter});
  // The single beep consists of a tone of 1000 and the 0 that ends it.
  EXPECT_THAT(Machine.tones, ElementsAre(1000, 0));
  // Neither x nor y used up a try, so the third answer still counts as right at the first.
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
  // The last wait comes after the answer was judged, so its screen holds the answer and the
  // feedback.
  return seen.back();
}

TEST_F(Questions, AWrongNumberAlsoTakesTheSlipsOfItsSpellingButARightOneDoesNot) {
  SetJudging(ExactSpelling);
  // For a wrong answer a lost or mistyped decimal point is overlooked, so 6 and 0,6 both meet 0.6.
  // The same slip in the right answer, 693 for 0.693, is met by neither list.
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
    // The score keeps growing through the loop, so only the difference belongs to this question.
    const int right = QuestionsRight;
    EXPECT_EQ(ScreenAfter(answer), answer + ("\n" + std::string(feedback)));
    EXPECT_EQ(QuestionsRight - right, feedback == std::string_view("Right.")) << answer;
  }
}

TEST_F(Questions, AWrongNumberIsNeverTakenByAMatchThatIsOnlyClose) {
  // Spelling is tolerant here, as in most lessons, but only a word may be near: a wrong number is
  // met by its value or by its text less punctuation, and not when the answer reads as the right.
  const struct {
    // For 10 the answer 1.0 fits once its point is removed, while 100 is only near and does not.
    // In the case of .3 the text without its point is 3, but that is also the right answer, so it
    // is not called wrong.
    const char *right, *wrong, *answer, *feedback;
  } cases[] = {{"13", "22", "22", "Not that."},      {"13", "22", "22.", "Not that."},
               {"13", "22", "2", "What?"},           {"13", "22", "222", "What?"},
               {"12", "26", "226", "What?"},         {"12", "26", "266", "What?"},
               {"8", "10", "100", "What?"},          {"8", "10", "1.0", "Not that."},
               {"3", "-999", "-99", "What?"},        {"3", "3", ".3", "What?"},
               {"13", "22", "2 2", "Not that."},     {"3", "-999", "- 99", "What?"},
               {"263", "254", "2 54", "Not that."},  {"263", "254", "254.0", "Not that."},
               {"3", "0.3|.3", ".3", "Not that."},   {"up", "upper", "uper", "Not that."},
               {"7", "lower|4", "lowr", "Not that."}};
  for (const auto& [right, wrong, answer, feedback] : cases) {
    AddRightAnswer(right, "Right.");
    AddWrongAnswer(wrong, "Not that.");
    EXPECT_EQ(ScreenAfter(answer), answer + ("\n" + std::string(feedback))) << wrong;
  }
}

TEST_F(Questions, TheFeedbacksPlaceIsForOneQuestionAndItsCentringForAll) {
  // Asks the same question each time and returns the box that its feedback, a single block, fills
  // in LightRed.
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
  // The block is 16 pixels wide and centred on 480, halfway between column 320 and the right edge
  // at 640.
  EXPECT_EQ(feedbackInk(), (ScreenBox{472, 200, 487, 215}));
  // The position is forgotten after one question, but centring remains: the block is now centred
  // on 320, the middle of the whole width, and stands below the question again.
  EXPECT_EQ(feedbackInk(), (ScreenBox{312, 52, 327, 67}));
}

}  // namespace
