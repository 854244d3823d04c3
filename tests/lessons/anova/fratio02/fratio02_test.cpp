#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <sstream>

#include "tests/lessons/anova/fratio02/two_decimals.h"
#include "tests/support/play.h"

namespace {

using testing::AllOf;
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

// The number that the pattern's group catches on the screen.
double Figure(const std::string& screen, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(screen, match, std::regex(pattern))) {
    ADD_FAILURE() << "no " << pattern << " in\n" << screen;
    return NAN;
  }
  return std::stod(match[1]);
}

// The screens of one play, with their lines run together so that wrapped feedback reads whole.
std::string AllScreens(const std::vector<std::string>& screens) {
  std::string all = std::accumulate(screens.begin(), screens.end(), std::string());
  std::ranges::replace(all, '\n', ' ');
  return all;
}

// Each worked example gives its figures on one screen, and a student who checks them with what the
// lesson teaches finds that they agree, also where later screens and the feedback quote them.
TEST(Fratio02, TheFiguresOfEachWorkedExampleFollowFromOneAnother) {
  std::vector<std::string> screens;
  EXPECT_THAT(Play(Recording(RightStudent(), screens)), IsEmpty());
  const std::string afterRightAnswers = AllScreens(screens);
  // Both examples answered the other way, and the quiz as a reader of the table does.
  int conclusions = 0;
  const auto wrongConclusion = [&] {
    if (!ScreenShows("Do we conclude")) return AnswerOfKind('r');
    return ++conclusions == 1 ? std::string("yes") : std::string("no");
  };
  screens.clear();
  EXPECT_THAT(Play(Recording(AnsweringStudent(wrongConclusion), screens)), IsEmpty());
  const std::string afterWrongAnswers = AllScreens(screens);

  std::vector<std::string> summaries;
  std::ranges::copy_if(screens, std::back_inserter(summaries), [](const std::string& screen) {
    return screen.find("Mean for group") != std::string::npos;
  });
  ASSERT_EQ(summaries.size(), 2u);
  const bool significant[] = {false, true};
  for (int example = 0; example < 2; ++example) {
    SCOPED_TRACE(summaries[example]);
    const std::string& screen = summaries[example];
    const int groups = static_cast<int>(Figure(screen, "G = ([0-9]+)"));
    const int perGroup = static_cast<int>(Figure(screen, "n = ([0-9]+)"));
    std::vector<double> means;
    for (int group = 1; group <= groups; ++group) {
      means.push_back(Figure(screen, "Mean for group " + std::to_string(group) + " = ([0-9.]+)"));
    }
    const double overall = Figure(screen, "mean = ([0-9.]+)");
    EXPECT_DOUBLE_EQ(overall, std::accumulate(means.begin(), means.end(), 0.0) / groups);
    double squares = 0;
    for (const double mean : means) squares += (mean - overall) * (mean - overall);
    EXPECT_DOUBLE_EQ(Figure(screen, "SSBG = ([0-9.]+)"), perGroup * squares);

    const auto meanSquare = [&](const std::string& part, int df) {
      EXPECT_DOUBLE_EQ(Figure(screen, "df" + part + " = [^=]+= ([0-9]+)"), df);
      const std::string line = "MS" + part + " = SS" + part + "/df" + part + " = ";
      const double sum = Figure(screen, "SS" + part + " = ([0-9.]+)");
      EXPECT_DOUBLE_EQ(Figure(screen, line + "([0-9.]+)/"), sum);
      EXPECT_DOUBLE_EQ(Figure(screen, line + "[0-9.]+/([0-9]+)"), df);
      const double shown = Figure(screen, line + "[0-9.]+/[0-9]+ = ([0-9.]+)");
      EXPECT_DOUBLE_EQ(shown, std::stod(TwoDecimals(sum / df)));
      return std::pair(sum / df, shown);
    };
    const auto [between, betweenShown] = meanSquare("BG", groups - 1);
    const auto [within, withinShown] = meanSquare("WG", groups * (perGroup - 1));
    const std::string ratio = TwoDecimals(between / within);
    EXPECT_EQ(TwoDecimals(betweenShown / withinShown), ratio);
    EXPECT_DOUBLE_EQ(Figure(screen, "MSBG/MSWG = ([0-9.]+)"), std::stod(ratio));

    EXPECT_EQ(std::stod(ratio) > 4.26, significant[example]);
    const std::string comparison = ratio + (significant[example] ? " is GREATER" : " is LESS");
    EXPECT_THAT(afterRightAnswers, AllOf(HasSubstr("Computed F-ratio = " + ratio),
                                         HasSubstr("compare our computed F-value of " + ratio),
                                         HasSubstr("Correct. Our F-ratio of " + comparison)));
    EXPECT_THAT(afterWrongAnswers, HasSubstr("No. Our F-ratio of " + comparison));
  }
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
