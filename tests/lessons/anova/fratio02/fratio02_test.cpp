#include <gmock/gmock.h>

#include <sstream>

#include "tests/support/play.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

std::string WordAfter(const std::string& label) {
  const std::string screen = ScreenText();
  std::istringstream rest(screen.substr(screen.find('=', screen.find(label)) + 1));
  std::string word;
  rest >> word;
  return word;
}

std::string TableEntry(const std::string& columnLabel, const std::string& rowLabel) {
  const int x = 40 + 56 * (std::stoi(WordAfter(columnLabel)) - 1);
  const int y = 25 + 10 * std::stoi(WordAfter(rowLabel));
  return ScreenText({x, y, x + 55, y});
}

// Works an answer out from the screen alone. The kinds: r is right, w the wrong decision, c the
// computed ratio, s the entry with the degrees of freedom swapped, and ? nonsense.
std::string AnswerOfKind(char kind) {
  const std::string computed = WordAfter("Computed F-ratio");
  const std::string critical = TableEntry("dfBG", "dfWG");
  if (kind == '?') return "dunno";
  if (kind == 'c') return computed;
  if (kind == 's') return TableEntry("dfWG", "dfBG");
  if (ScreenShows("What is the critical")) return critical;
  return (std::stod(computed) > std::stod(critical)) == (kind == 'r') ? "yes" : "no";
}

// Plays the lesson with exactly these kinds of answer, and returns its screens.
std::vector<std::string> ScreensAfter(std::string kinds, int seed = 0) {
  std::erase(kinds, ' ');
  std::size_t given = 0;
  std::vector<std::string> screens;
  const Student student = AnsweringStudent([&] { return AnswerOfKind(kinds.at(given++)); });
  EXPECT_THAT(Play(Recording(student, screens), {.seed = seed}), IsEmpty());
  EXPECT_EQ(given, kinds.size());
  return screens;
}

TEST(Fratio02, AStudentWhoReadsTheTableIsAlwaysRight) {
  for (int seed = 0; seed < 15; ++seed) {
    EXPECT_THAT(ScreensAfter("rr rr rr", seed).back(), HasSubstr("You got 6 right")) << seed;
  }
}

TEST(Fratio02, TheComputedRatioIsRecognisedAsItIsShown) {
  EXPECT_THAT(ScreensAfter("rr crr rr rr"), Contains(HasSubstr("That is the COMPUTED")));
}

TEST(Fratio02, SwappedDegreesOfFreedomAreRecognised) {
  bool swapped = false;
  const auto student = [&] {
    if (WhatIsAwaited() != Awaiting::Answer) return Enter;
    // Anything but a right first try keeps the quiz going until the swapped entry is in the table.
    if (swapped) return AnswerOfKind('r') + Enter;
    if (!ScreenShows("What is the critical")) return AnswerOfKind('w') + Enter;
    swapped = std::stoi(WordAfter("dfWG")) <= 4;
    return AnswerOfKind(swapped ? 's' : 'c') + Enter;
  };
  std::vector<std::string> screens;
  EXPECT_THAT(Play(Recording(student, screens)), IsEmpty());
  EXPECT_THAT(screens, Contains(HasSubstr("You seem to be confusing")));
}

TEST(Fratio02, TheQuizEndsWithThePassThatBringsFourFirstTriesAndTheAdviceFollowsTheScore) {
  const struct {
    const char* kinds;  // the two examples, then each pass
    const char* asked;
    const char* advice;
  } cases[] = {
      {"?ww r?r rr", "Of the 6 ", "Well Done!"},
      {"rr rw rr rr", "Of the 8 ", "Well Done!"},
      {"ww ?rr crw rr rr", "Of the 10 ", "you may benefit"},
      {"ww ?c?r rw rr", "Of the 8 ", "you would benefit"},
  };
  for (const auto& [kinds, asked, advice] : cases) {
    const std::string report = ScreensAfter(kinds).back();
    EXPECT_THAT(report, HasSubstr(asked)) << kinds;
    EXPECT_THAT(report, HasSubstr(advice)) << kinds;
  }
}

}  // namespace
