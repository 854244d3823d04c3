/*
 * Plays the quiz in two ways: with answers worked out from the screen, and with fixed lists of
 * answers whose final report is read. The first shows that the questions can be solved from what
 * is displayed, the second how spelling and score affect the report.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "runtime/lesson_runtime.h"
#include "tests/lessons/correlation_basics/plotted_correlation.h"
#include "tests/support/play.h"
#include "tests/support/report_after.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The letter of the option on the screen that scores highest.
std::string BestOption(const std::function<Real6(Real6)>& score) {
  const auto scoreOf = [&](char letter) { return score(NumberAfter(std::string{letter, ')'})); };
  return {std::ranges::max({'a', 'b', 'c', 'd'}, {}, scoreOf)};
}

std::string WorkedOutAnswer() {
  if (ScreenShows("strongest")) return BestOption([](Real6 r) { return std::abs(r); });
  if (const std::optional<Real6> seen = PlottedCorrelation()) {
    // The distance is negated because the highest score wins: with 0.52 plotted, 0.50 scores -0.02
    // and beats 0.70 at -0.18.
    return BestOption([&](Real6 r) { return -std::abs(r - *seen); });
  }
  return ScreenShows("then ryx =") ? "0.45" : "d";
}

TEST(Linkup03, WhatTheScreenShowsLeadsToTheRightAnswers) {
  for (int seed = 0; seed < 100; ++seed) {
    EXPECT_THAT(Play(AnsweringStudent(WorkedOutAnswer), {.seed = seed}), IsEmpty());
    EXPECT_EQ(RightFirstTry, 6) << "seed " << seed;
  }
}

TEST(Linkup03, TheSymmetryOfRMayBeWrittenInSeveralWays) {
  for (const char* right : {"RXY", ".45", "+0.45", "+.45"}) {
    EXPECT_THAT(ReportAfter({"C.", "a", "c", "d", right, "d"}), HasSubstr("You got 6 right"));
  }
  // Three tries go to the fifth question, and the missed first one leaves 5 of 6.
  EXPECT_THAT(ReportAfter({"c", "a", "c", "d", "45", "-.45", "ryx", "d"}),
              HasSubstr("you got 5 correct"));
}

TEST(Linkup03, TheAdviceFollowsTheScore) {
  EXPECT_THAT(ReportAfter({"a", "c", "?", "a", "c", "d", "rxy", "d"}),
              HasSubstr("should be ready"));
  EXPECT_THAT(ReportAfter({"a", "c", "b", "a", "b", "c", "d", "rxy", "d"}),
              HasSubstr("you may want review"));
  // The first four questions use up three wrong answers apiece, which leaves two right.
  EXPECT_THAT(ReportAfter({"a", "b", "d", "b", "c", "d", "a", "b", "d", "a", "b", "c", "rxy", "d"}),
              HasSubstr("you should review"));
}

}  // namespace
