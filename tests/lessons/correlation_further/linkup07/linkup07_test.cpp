/*
 * Checks the ranks in the class data against the scores, and then the worked formula and the
 * averaged ties as they appear on the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "lessons/correlation_further/linkup07/class_marks.h"
#include "tests/support/play.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

TEST(Linkup07, TheRanksRunFromOneToTwelveDownTheScores) {
  const std::pair<Mark, Mark> subjects[] = {{&Pupil::readingRank, &Pupil::readingScore},
                                            {&Pupil::physicsRank, &Pupil::physicsScore}};
  for (const auto& [rank, score] : subjects) {
    const Pupils sorted = InOrderOf(rank);
    EXPECT_TRUE(std::ranges::is_sorted(sorted, std::greater(), score));
    for (int i = 0; i < std::ssize(sorted); ++i) EXPECT_EQ(sorted[i].*rank, i + 1);
  }
}

TEST(Linkup07, TheFormulaAndTheAveragedRanksAgreeWithTheCommentary) {
  std::vector<std::string> screens;
  std::string averaged;
  const auto student = [&] {
    // Later waits overwrite this while the text is up, so the final state of the red ranks is
    // kept.
    if (ScreenShows("average the tied ranks")) averaged = ScreenText(LightRed);
    return Enter;
  };
  Play(Recording(student, screens));
  // The three parts must be on one screen. They agree: 7176 - 6084 = 1092, 7800 - 6084 = 1716, and
  // 1092 / 1716 is 0.64.
  EXPECT_THAT(screens,
              Contains(AllOf(HasSubstr("12x598 - 78x78"), HasSubstr("[12x650-6084] [12x650-6084]"),
                             HasSubstr("0.64"))));
  // Ranks 2 and 3 average 2.5, and 5, 6 and 7 average 6.
  EXPECT_EQ(averaged, "2.5\n2.5\n6\n6\n6");
}

}  // namespace
