/*
 * Plays three experiments in which a lettered choice changes one condition, and examines the
 * summary and the plot after each trial. One driver makes the choices and answers the questions
 * from the picture, handing each finished trial to the test's own check. The checks cover the
 * stated power, the shading under the two curves, and whether a repeated choice gives the same
 * picture.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "lessons/hypothesis/Juryroom/races.h"
#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr ScreenBox LowerSummaryBox = {392, 195, 583, 225};

// Rows of the short plot that only the cutoff line crosses, and only the arrow at the mean.
constexpr int CutoffRow = 137;
constexpr int ArrowRow = 238;

// The row must have a white pixel, since nothing else ends the search.
int FirstWhiteColumn(int y) {
  int x = 0;
  while (ShownPixel(x, y) != White) ++x;
  return x;
}

// Makes these choices in each experiment, and calls `look` with the number of the experiment and
// the letter when a trial's comment is up. The questions are answered from the picture.
void PlayTrials(const std::string& letters, const std::function<void(int, char)>& look) {
  const Student right = RightStudent();
  int experiment = 0;
  std::size_t chosen = 0;
  const auto student = [&]() -> Keys {
    if (ScreenShows("Enter your choice")) {
      if (chosen < letters.size()) return letters[chosen++] + Enter;
      // With the letters used up, Enter goes on to the next experiment. Zero also marks the time
      // outside the trials, when the ordinary right student takes over.
      chosen = 0;
      ++experiment;
      return Enter;
    }
    if (chosen == 0) return right();
    if (WhatIsAwaited() == Awaiting::Answer) {
      // The answer is yes when the arrow at the mean stands to the right of the cutoff line.
      return (FirstWhiteColumn(ArrowRow) > FirstWhiteColumn(CutoffRow) ? "Yes." : "NO") + Enter;
    }
    if (ScreenShows("Note that 1-")) look(experiment, letters[chosen - 1]);
    return Enter;
  };
  EXPECT_THAT(Play(student), IsEmpty());
  // One question besides the trials, and one for each letter in the three experiments: 16 for five
  // letters.
  EXPECT_EQ(RightFirstTry, 1 + 3 * std::ssize(letters));
}

TEST(Experiments, EveryChoiceShowsItsPowerAndSaysHowItCompares) {
  // Rows are experiments and columns are letters. The blank or line end after a value keeps it
  // from matching a longer one, such as 4 in 49.
  const struct {
    const char* changed;
    std::string power;
  } shown[3][5] = {
      {{"= 0.25 ", "0.87"},
       {"= 0.15 ", "0.75"},
       {"= 0.10 ", "0.67"},
       {"= 0.01 ", "0.33"},
       {"= 0.001 ", "0.09"}},
      {{"n = 4 ", "0.22"},
       {"n = 9 ", "0.37"},
       {"n = 25 ", "0.71"},
       {"n = 36 ", "0.84"},
       {"n = 100 ", "0.99"}},
      {{"= 3\n", "0.19"},
       {"= 6\n", "0.41"},
       {"= 13\n", "0.91"},
       {"= 18\n", "0.99"},
       {"= 23\n", "0.99"}},
  };
  PlayTrials("abcde", [&](int experiment, char letter) {
    const auto& [changed, power] = shown[experiment][letter - 'a'];
    EXPECT_THAT(ScreenText(LowerSummaryBox), HasSubstr(changed));
    EXPECT_THAT(ScreenText(LowerSummaryBox), testing::EndsWith(" = " + power));
    // Comparing as text works because these numbers have the same form, a zero and two decimals.
    EXPECT_THAT(ScreenText(LightRed), HasSubstr(power > "0.59" ? "better power" : "less power"));
  });
}

// Counts the pixels of a colour left of the legend; each must be under the curve, on that side of
// the cutoff.
int CountShading(Colour colour, const Race& race, int side) {
  const int cutoffX = FirstWhiteColumn(CutoffRow);
  int count = 0;
  for (int x = PlotOriginX; x < 315; ++x) {
    // Turns the column back into a score: the axis starts at 80 and 333 pixels cover 70 points,
    // about 0.21 a pixel.
    const double z = (80 + (x - PlotOriginX) * 70.0 / 333 - race.mean) / race.spread;
    // The curve is 71 pixels high at the mean and about 43 one spread away; the extra pixel allows
    // for rounding.
    const double top = PlotOriginY - 71 * std::exp(-z * z / 2) - 1;
    for (int y = 135; y < 263; ++y) {
      if (ShownPixel(x, y) != colour) continue;
      ++count;
      if ((x - cutoffX) * side <= 0 || y < top || y >= PlotOriginY) {
        ADD_FAILURE() << "stray shading at " << x << ", " << y;
        // Stops at the first stray pixel, as a misplaced area would otherwise report thousands.
        return count;
      }
    }
  }
  return count;
}

TEST(Experiments, ShadingStaysUnderItsOwnCurveAndLabelsKeepOffTheArrow) {
  PlayTrials("abcde", [](int experiment, char letter) {
    SCOPED_TRACE(testing::Message() << experiment << letter);
    // Shading must be there exactly when the area exceeds 0.005, so an alpha of 0.001 must show
    // none.
    EXPECT_EQ(CountShading(LightRed, Martians, 1) > 0, Alpha > 0.005);
    EXPECT_EQ(CountShading(LightMagenta, Venusians, -1) > 0, Beta > 0.005);
    const int arrowX = FirstWhiteColumn(ArrowRow);
    for (int y = 220; y <= ArrowRow; ++y) {
      for (int x = arrowX - 3; x <= arrowX + 3; ++x) ASSERT_NE(ShownPixel(x, y), Yellow);
    }
  });
  EXPECT_THAT(Noticed.remarks, IsEmpty());
}

TEST(Experiments, NothingIsLeftOfTheTrialBefore) {
  std::map<std::pair<int, char>, PagePixels> firstSeen;
  // The letters a, d, c and b come back after a different choice than the first time, so remains
  // of the trial before would show.
  PlayTrials("abcdeadcb", [&](int experiment, char letter) {
    // Stores the picture the first time, when it is compared with itself; a repeat leaves the
    // stored one alone and is compared with that.
    const auto seen = firstSeen.try_emplace({experiment, letter}, *Machine.shown).first;
    EXPECT_TRUE(seen->second == *Machine.shown) << experiment << letter;
  });
}

}  // namespace
