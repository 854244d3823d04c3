/*
 * Tests the example scores directly, and the lesson by playing it. The simulated student reads the
 * table from the screen, computes the sums and types the one the prompt names, so the lesson's own
 * answers are not consulted. Variants of that student misplace points or insert blanks, and the
 * summary or the count of right answers shows how the lesson judged them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "lessons/correlation_basics/linkup05/example_scores.h"
#include "platform/random.h"
#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"
#include "toolkit/samples.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

// The two lists are parallel: entries with the same index belong to one person or case.
struct Scores {
  std::vector<Real6> x, y;
};

// The X and Y columns of the example's table.
Scores ScoresOnScreen() {
  std::istringstream columns(ScreenText({350, 30, 439, 135}));
  Scores scores;
  // Ends at the first thing that is not a number, or when the box runs out; a lone X without its Y
  // is dropped.
  for (Real6 x, y; columns >> x >> y;) {
    scores.x.push_back(x);
    scores.y.push_back(y);
  }
  return scores;
}

// Works out from the scores what the prompt asks for.
std::string WorkedOutAnswer() {
  const auto [x, y] = ScoresOnScreen();
  std::map<std::string, Real6> values;
  for (std::size_t i = 0; i < x.size(); ++i) {
    values["n"] += 1;
    values["SXY"] += x[i] * y[i];
    values["SX"] += x[i];
    values["SY"] += y[i];
    values["SX2"] += x[i] * x[i];
    values["SY2"] += y[i] * y[i];
  }
  values["(SX)2"] = std::pow(values["SX"], 2);
  values["(SY)2"] = std::pow(values["SY"], 2);
  std::string prompt = ScreenText({0, 300, 639, 315});
  // In code page 437 this byte is the capital sigma. Written as S, it makes the symbol match the
  // keys above, such as SXY.
  std::ranges::replace(prompt, '\xE4', 'S');
  std::string symbol;
  std::istringstream(prompt.substr(prompt.find(" of ") + 4)) >> symbol;
  // An unknown symbol makes at() throw, so a changed prompt fails the test instead of giving a
  // wrong answer.
  return std::to_string(Round(values.at(symbol)));
}

// Does the guided examples, gets the first `right` answers right, and returns the summary.
// The other answers have a point slipped into them.
std::string SummaryAfter(int examples, int right) {
  std::vector<std::string> screens;
  const auto student = [&]() -> Keys {
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    // Counts down before comparing, so with 3 examples the replies are y, y and N.
    if (WhatIsAwaited() == Awaiting::Reply) return (--examples > 0 ? "y" : "N") + Enter;
    std::string answer = WorkedOutAnswer();
    // A right answer gets a harmless point at its end, as in 25. and a wrong one gets it before
    // the last digit, as in 2.5.
    return answer.insert(answer.size() - (right-- > 0 ? 0 : 1), ".") + Enter;
  };
  // The seed is copied before play starts, so the countdown of `right` in the student does not
  // alter it.
  EXPECT_THAT(Play(Recording(student, screens), {.seed = right}), IsEmpty());
  return screens.back();
}

TEST(Linkup05, ScoresRunFromOneToTenAndCorrelateEitherWay) {
  int negative = 0;
  for (int seed = 0; seed < 1000; ++seed) {
    SeedRandom(seed);
    const auto [x, y] = RandomExampleScores();
    for (const auto& scores : {x, y}) {
      ASSERT_THAT(std::ranges::min(scores), testing::AnyOf(1, 2)) << "seed " << seed;
      ASSERT_THAT(std::ranges::max(scores), testing::AnyOf(9, 10)) << "seed " << seed;
    }
    const Real6 r =
        *PearsonR(std::vector<Real6>(x.begin(), x.end()), std::vector<Real6>(y.begin(), y.end()));
    ASSERT_GT(std::abs(r), 0.5) << "seed " << seed;
    negative += r < 0;
  }
  // If the signs are even, the standard deviation is about 16 in 1000 draws, so 60 is a wide
  // margin.
  EXPECT_NEAR(negative, 500, 60);
}

TEST(Linkup05, AnswersWorkedOutFromTheTableAreRightAndSixtyPerCentLeadsOn) {
  // An example has eight questions, so the shares are 24/24, 5/8, 24/40 and 19/32; the last,
  // 59.4%, falls just short of sixty.
  EXPECT_THAT(SummaryAfter(3, 24), AllOf(HasSubstr("24 correct. (100%)"), HasSubstr("be ready")));
  EXPECT_THAT(SummaryAfter(1, 5), AllOf(HasSubstr("5 correct. (63%)"), HasSubstr("be ready")));
  EXPECT_THAT(SummaryAfter(5, 24), AllOf(HasSubstr("24 correct. (60%)"), HasSubstr("be ready")));
  EXPECT_THAT(SummaryAfter(4, 19), AllOf(HasSubstr("19 correct. (59%)"), HasSubstr("review")));
}

TEST(Linkup05, ABlankInsideAnAnswerCountsOnlyBetweenItsThousands) {
  // Such as 1 849 for (ΣX)², which is right, and 2 54 for ΣXY, which is not.
  int thousands = 0;
  int split = 0;
  int digits = 0;
  const Student student = AnsweringStudent([&] {
    std::string answer = WorkedOutAnswer();
    // Four digits or more get the blank before the last three; two or three digits get it after
    // the first, where it cannot part thousands.
    if (answer.size() >= 4) {
      ++thousands;
      return answer.insert(answer.size() - 3, " ");
    }
    if (answer.size() == 1) {
      ++digits;
      return answer;
    }
    ++split;
    return answer.insert(1, " ");
  });
  int right = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    EXPECT_THAT(Play(student, {.seed = seed}), IsEmpty());
    right += QuestionsRight;
  }
  EXPECT_GT(thousands, 0);
  EXPECT_GT(split, 0);
  // Equality works both ways: a refused thousands blank or an accepted stray one would break it.
  EXPECT_EQ(right, thousands + digits);
}

TEST(Linkup05, TheWorkingEndsInTheCorrelationOfTheScores) {
  int results = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    const Student right = RightStudent();
    const auto checking = [&] {
      const std::string result = ScreenText({450, 285, 639, 285});
      if (ScreenShows("Sums") && !result.empty()) {
        const auto [x, y] = ScoresOnScreen();
        // Half a unit of the second decimal place, plus a little for inexact arithmetic.
        EXPECT_NEAR(std::stod(result), *PearsonR(x, y), 0.00501);
        ++results;
      }
      return right();
    };
    Play(checking, {.seed = seed});
  }
  // Shows that the comparison above really ran, three times per seed.
  EXPECT_EQ(results, 9);
}

TEST(Linkup05, ARefusedReplyIsGoneWhenTheOfferIsMadeAgain) {
  std::vector<std::string> screens;
  Play(Recording(MistakenStudent(1), screens));
  // Proves that a reply was refused; otherwise the next check could pass without testing anything.
  EXPECT_THAT(screens, testing::Contains(HasSubstr("Please respond")));
  EXPECT_THAT(screens, testing::Each(testing::Not(HasSubstr("perhaps"))));
}

}  // namespace
