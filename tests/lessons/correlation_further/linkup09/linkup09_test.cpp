/*
 * Measures the drawn overlap by counting green pixels, and checks what the lesson says to various
 * spellings of its percentage. The drawing tests need a screen but no running lesson, while the
 * answer test plays the lesson from the start for each spelling.
 */
#include <gmock/gmock.h>

#include "lessons/correlation_further/linkup09/overlap_circles.h"
#include "tests/support/on_screen.h"
#include "tests/support/play.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Large circles, so that their outlines take little of the area; only the lower half is counted,
// since the top of the screen cuts them off.
int GreenPixelsFor(int percent) {
  // Green left from an earlier call would be counted again.
  ClearWindow();
  DrawOverlapCircles(120, percent, OverlapLabels::Names);
  return CountPixels(Green, {0, OverlapMiddleY, LessonArea.x2, LessonArea.y2});
}

using OverlapCircles = OnScreen;

TEST_F(OverlapCircles, TheGreenAreaIsTheStatedShareOfACircle) {
  // At 100 percent the circles coincide, so this count is the half circle that the others are
  // measured against.
  const int whole = GreenPixelsFor(100);
  for (const int percent : {0, 1, 4, 9, 10, 16, 25, 36, 49, 50, 64, 81, 99}) {
    // Allows one percentage point for outlines and whole pixels.
    EXPECT_NEAR(100.0 * GreenPixelsFor(percent) / whole, percent, 1);
  }
}

TEST(Linkup09, ThePercentageAndTheProportionAreRightAndNearMissesAreNot) {
  // The proportion .64 is met halfway, but .64% is less than one percent and so is wrong, as is a
  // blank between the digits.
  const std::pair<const char*, const char*> cases[] = {{"64", "Good!!!"},
                                                       {"64%", "Good!!!"},
                                                       {"64 %", "Good!!!"},
                                                       {"64 percent", "Good!!!"},
                                                       {"Sixty-Four", "Good!!!"},
                                                       {".64", "Close enough"},
                                                       {"0.64", "Close enough"},
                                                       {"6.4", "The correct answer is 64%"},
                                                       {"6 4", "The correct answer is 64%"},
                                                       {".64%", "The correct answer is 64%"},
                                                       {"sixty-five", "The correct answer is 64%"}};
  for (const auto& [answer, feedback] : cases) {
    std::vector<std::string> screens;
    const Student student = AnsweringStudent([&] { return answer; });
    Play(Recording(student, screens));
    // Looks through the whole run, because the feedback is gone again by the last screen.
    EXPECT_THAT(screens, Contains(HasSubstr(feedback))) << answer;
  }
}

}  // namespace
