/*
 * Checks how a lesson starts, fails to start and is told to end. ExitCodeOf runs the calls that
 * end the program and returns their exit code: 1 for a failed start, 0 for a requested end.
 * Messages are captured from the output streams.
 */
#include "tests/support/on_screen.h"

#include <algorithm>

namespace {

using Start = OnScreen;

TEST_F(Start, WithoutAScreenItSaysWhyInOneLineAndFails) {
  const struct {
    ScreenOpening opening;
    const char* why;
  } cases[] = {
      {ScreenOpening::NoDisplay, "needs a display"},
      {ScreenOpening::TooFewColours, "too few colours"},
      {ScreenOpening::NoMemory, "not enough memory"},
      {ScreenOpening::CannotDraw, "cannot draw on it"},
  };
  for (const auto& [opening, why] : cases) {
    Machine.screenOpening = opening;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([] { StartLesson("test"); }), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::HasSubstr(why));
    // One line break in total, found at the very end, means exactly one complete line.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_TRUE(errors.ends_with('\n')) << errors;
  }
}

TEST_F(Start, ABrokenFontIsNamedAndFails) {
  StrokedFont broken = SmallFont;
  // Only the copy is shortened; SmallFont keeps its glyphs.
  broken.glyphs = broken.glyphs.first(10);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitCodeOf([&] { FontUnitInit(broken); }), 1);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("Small: "));
}

TEST_F(Start, ASecondStartBeginsAfresh) {
  // The page is copied before anything is changed, so it can be compared with the one after the
  // second start.
  const PagePixels fresh = *Machine.shown;
  WriteText("left over");
  SetStatusSlot(SlotLesson, "F5", "-Label");
  ThickLines();
  QuestionsAsked = 3;
  StartLesson("again");
  EXPECT_TRUE(*Machine.shown == fresh);
  EXPECT_EQ(GetLineSettings().thickness, NormalWidth);
  EXPECT_EQ(QuestionsAsked, 0);
}

TEST_F(Start, BeingAskedToEndEndsAnyWaitAtOnce) {
  Machine.askedToEnd = true;
  EXPECT_EQ(ExitCodeOf([] { Pause(500); }), 0);
  EXPECT_EQ(ExitCodeOf([] { ReadKeyChar(false); }), 0);
  // The clock has not moved, so not even part of the pause was waited out.
  EXPECT_EQ(Machine.now, 0);
}

}  // namespace
