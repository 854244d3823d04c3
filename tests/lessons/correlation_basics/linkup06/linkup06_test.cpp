/*
 * Checks the order of the random coefficient options, then plays the quiz with fixed answers to
 * see how the report depends on the number right and the number right at the first try.
 */
#include <gmock/gmock.h>

#include "lessons/correlation_basics/linkup06/coefficient_options.h"
#include "platform/random.h"
#include "tests/support/report_after.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Linkup06, TheNegativeOptionIsAlwaysTheStrongest) {
  for (int seed = 0; seed < 1000; ++seed) {
    SeedRandom(seed);
    const auto [a, b, c, d] = RandomCoefficientOptions();
    // Negating c compares sizes: c is the one below zero, yet larger in size than the other three.
    ASSERT_TRUE(-c > a && a > d && d > b && b >= 0) << "seed " << seed;
  }
}

TEST(Linkup06, AllRightLeadsOnToTheNextLesson) {
  const std::string report = ReportAfter({" C ", "a.", "b", "YES", "y", "no", "b"});
  EXPECT_THAT(report, HasSubstr("you got 7 correct"));
  EXPECT_THAT(report, HasSubstr("should be ready"));
}

TEST(Linkup06, FourRightButOnlyThreeAtOnceSuggestsAReview) {
  // The three yes-or-no questions are missed; the last is right at the second try, after e.
  const std::string report = ReportAfter({"c", "a", "b", "n", "n", "y", "e", "b"});
  EXPECT_THAT(report, HasSubstr("You got 3 right on the first try"));
  EXPECT_THAT(report, HasSubstr("you may want review"));
}

TEST(Linkup06, NoneRightLeavesOutTheFirstTriesAndSpellingIsExact) {
  const std::string report =
      ReportAfter({"a", "b", "d", "b", "c", "d", "a", "c", "d", "yess", "n", "y", "a", "c", "d"});
  EXPECT_THAT(report, Not(HasSubstr("first try")));
  EXPECT_THAT(report, HasSubstr("you should review"));
}

}  // namespace
