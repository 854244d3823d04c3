/*
 * Plays the title with a hook on its sleeps, to end it at chosen moments, and with a student who
 * inspects the tones and pixels at the first wait.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/play.h"

namespace {

using testing::IsEmpty;

TEST(Title, EndsAtOnceWhenTheProgramIsAskedTo) {
  constexpr int DuringLaunch = 100;
  constexpr int DuringZoom = 400;
  for (const int lastSleep : {1, DuringLaunch, DuringZoom}) {
    int sleeps = 0;
    const auto closeWindow = [&](Microseconds) { Machine.askedToEnd = ++sleeps >= lastSleep; };
    EXPECT_THAT(Play(RightStudent(), {.onSleep = closeWindow}), IsEmpty());
    // Equality shows that nothing slept again once the end was asked for.
    EXPECT_EQ(sleeps, lastSleep);
    EXPECT_FALSE(Machine.screenOpen);
  }
}

TEST(Title, RisesThenFallsInPitchAndEndsSilentWithTheLettersInsideTheFrame) {
  constexpr ScreenBox InsideFrame = {17, 9, 623, 306};
  const auto student = [&] {
    const std::vector<int>& tones = Machine.tones;
    // The first 0 parts the rising tones from the falling ones.
    const auto afterLaunch = std::ranges::find(tones, 0);
    EXPECT_TRUE(std::is_sorted(tones.begin(), afterLaunch));
    EXPECT_TRUE(std::is_sorted(afterLaunch + 1, tones.end(), std::greater()));
    EXPECT_EQ(tones.back(), 0);

    const int inside = LitPixels(InsideFrame);
    EXPECT_GT(inside, 0);
    // Letters spilling over the frame would raise only the count for the whole screen.
    EXPECT_EQ(inside, std::ranges::count(*Machine.shown, LightCyan));
    return F10 + F10;
  };
  EXPECT_THAT(Play(student), IsEmpty());
}

}  // namespace
