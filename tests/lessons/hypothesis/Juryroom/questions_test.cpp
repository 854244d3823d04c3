/*
 * Types replies into a simulated lesson and checks which are refused, what the screen then says
 * and how the score moves. ScreensAfter drives each run, and screens[i] is what followed lines[i],
 * so the tests pick their checks by the position of a line. Beeps reads the tones that the run
 * left behind, so it is called after the play.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Types these lines at the first prompts and questions, and stops the lesson at the next one.
// Returns the screen that follows each line.
std::vector<std::string> ScreensAfter(const std::vector<std::string>& lines) {
  std::vector<std::string> screens;
  std::size_t typed = 0;
  const auto student = [&] {
    // Comes before the next line is typed, so the screen kept is the first one that waits after a
    // line, even if it only wants Enter.
    if (screens.size() < typed) screens.push_back(ScreenText());
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    return typed < lines.size() ? lines[typed++] + Enter : F10 + F10;
  };
  EXPECT_THAT(Play(student), IsEmpty());
  EXPECT_EQ(typed, lines.size());
  return screens;
}

int Beeps() {
  return std::ranges::count(Machine.tones, 1000);
}

TEST(Prerequisite, IsAskedUntilYesOrNoAndNoEndsTheLesson) {
  const auto screens = ScreensAfter({"", "what is the Central Limit Theorem", "Not yet"});
  ASSERT_EQ(screens.size(), 2);
  EXPECT_THAT(screens[0], HasSubstr("Please answer"));
  EXPECT_EQ(screens[1], screens[0]) << "the refused reply is wiped";
  EXPECT_EQ(Beeps(), 2);
}

TEST(Menu, RefusesOtherLettersAndInTheFirstTwoTrialsEnter) {
  const auto screens =
      ScreensAfter({"y", "n", "", "for a very long time", "B or c", "y", "", "a", "y", " a", ""});
  EXPECT_EQ(screens.at(3), screens.at(2)) << "the refused reply is wiped";
  EXPECT_THAT(screens.at(4), HasSubstr("= 0.15"));
  EXPECT_THAT(screens.at(10), HasSubstr("Now let's leave"));
  EXPECT_EQ(Beeps(), 4);
}

TEST(Questions, AStrayAnswerEndsTheFirstButIsAskedAgainInATrial) {
  const auto screens = ScreensAfter({"y", "maybe", "c", "yess", "yes"});
  EXPECT_THAT(screens.at(3), HasSubstr("Please answer"));
  EXPECT_THAT(screens.at(4), HasSubstr("Wrong. The cutoff is greater than 117.5."));
  EXPECT_THAT(screens.at(4), Not(HasSubstr("Please answer")));
  // "maybe" is scored as a wrong answer, whereas "yess" is refused unscored, which makes two
  // questions and not three.
  EXPECT_EQ(QuestionsAsked, 2);
  EXPECT_EQ(QuestionsRight, 0);
}

}  // namespace
