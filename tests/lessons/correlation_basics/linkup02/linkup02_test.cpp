/*
 * Plays the lesson with several seeds and compares the coefficients it states in yellow text with
 * the correlation of the yellow points in its plot. The check wraps the student, so it sees the
 * screen before the next key is given.
 */
#include <gmock/gmock.h>

#include "tests/lessons/correlation_basics/plotted_correlation.h"
#include "tests/support/play.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Linkup02, EveryCoefficientThatIsStatedIsThatOfThePlot) {
  for (int seed = 0; seed < 10; ++seed) {
    int compared = 0;
    const auto checking = [&, right = RightStudent()] {
      // Empty when the yellow text is no number, so such screens are passed over.
      const std::optional<Real6> stated = ParseNumber(ScreenText(Yellow));
      // One screen recalls the first sample while the perfect row is still up.
      if (stated && !ScreenShows("Our first scatterplot")) {
        EXPECT_NEAR(PlottedCorrelation().value(), *stated, 0.05) << ScreenText();
        ++compared;
      }
      return right();
    };
    EXPECT_THAT(Play(checking, {.seed = seed}), IsEmpty());
    // Without this count the test would also pass if no coefficient were recognised.
    EXPECT_EQ(compared, 3 + 2 * 5) << "seed " << seed;
  }
}

TEST(Linkup02, TheDemonstrationsShowTheirTargetsAndZeroHasNoSign) {
  for (int seed = 0; seed < 20; ++seed) {
    std::vector<std::string> screens;
    Play(Recording(RightStudent(), screens), {.seed = seed});
    EXPECT_THAT(screens, Contains(HasSubstr("the correlation was 0.80.")));
    EXPECT_THAT(screens, Contains(HasSubstr("coefficient\nis -0.80.")));
    EXPECT_THAT(screens, Contains(HasSubstr("coefficient is 0.0.")));
  }
}

}  // namespace
