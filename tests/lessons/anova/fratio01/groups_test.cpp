/*
 * Runs the class split and the score generator over thousands of seeds, reseeding before each call
 * so that a failure names the seed that repeats it.
 */
#include "lessons/anova/fratio01/groups.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "platform/random.h"

namespace {

TEST(Groups, AreEqualAndNoRunPassesThreeWhileTheOtherHasRoom) {
  for (int seed = 0; seed < 5000; ++seed) {
    SeedRandom(seed);
    const ClassSplit split = SplitClass();
    ASSERT_EQ(std::ranges::count(split, true), 20) << "seed " << seed;
    for (auto student = split.begin() + 3; student != split.end(); ++student) {
      if (std::count(student - 3, student, *student) < 3) continue;
      // This student is the fourth alike in a row, which is allowed only if all 20 of the other
      // group come earlier.
      ASSERT_EQ(std::count(split.begin(), student, !*student), 20) << "seed " << seed;
    }
  }
}

TEST(Groups, ScoresKeepTheirBoundsAndTheMeansDiffer) {
  for (int seed = 0; seed < 2000; ++seed) {
    SeedRandom(seed);
    // With 5.5 the permitted means, 4 to 5 and 5 to 6 exclusive, cannot meet, so the even seeds
    // are the real trial of the inequality.
    const Real6 blueTarget = seed % 2 == 0 ? 4.5 : 5.5;
    const auto [red, blue] = GenerateTwoGroups(4.5, blueTarget);
    ASSERT_NE(red.mean, blue.mean) << "seed " << seed;
    for (const auto& [group, target] : {std::pair{red, 4.5}, {blue, blueTarget}}) {
      const auto [lowest, highest] = std::ranges::minmax(group.scores);
      ASSERT_TRUE(lowest >= 0 && highest <= 9) << "seed " << seed;
      ASSERT_EQ(group.mean, std::reduce(group.scores.begin(), group.scores.end()) / 20.0);
      ASSERT_TRUE(group.mean > target - 0.5 && group.mean < target + 0.5) << "seed " << seed;
    }
  }
}

}  // namespace
