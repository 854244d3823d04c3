/*
 * Follows a learner through the waits of a lesson: Enter goes on, F1 shows an earlier screen and
 * F10 opens the stop dialog. ShowPage puts a coloured mark on each page, and Press notes the mark
 * visible at each wait, so the list of marks tells which screen was on show. The remaining tests
 * cover the state that the dialog must preserve, a lack of memory, and clearing part of the
 * screen.
 */
#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;

class Navigation : public OnScreen {
 protected:
  // Marks the lower half of the page with a colour, and waits.
  static void ShowPage(Colour colour, void (*wait)() = WaitForEnter) {
    PutPixel(300, 300, colour);
    wait();
  }

  // Presses the keys one by one and notes the mark that is on show before each.
  void Press(std::deque<Keys> keys) {
    Script(keys);
    // Script has to run first, because this wraps the handler it installs. The mark is read before
    // the key is handed over and so belongs to the screen on which the key is pressed.
    Machine.onWait = [this, next = Machine.onWait] {
      marks.push_back(ShownPixel(300, 300));
      return next();
    };
  }

  std::vector<Colour> marks;
};

TEST_F(Navigation, F1ShowsTheScreenOfTheLastRecordedWait) {
  // The first F1 finds no earlier page, hence Black. The Green page is shown without a snapshot,
  // so F1 on the Blue page goes back to Red, and a second F1 stays there.
  Press({F1, Enter, Enter, F1, Enter, Enter, F1, F1, Enter, Enter});
  ShowPage(Red);
  ShowPage(Green, WaitForEnterNoSnapshot);
  ShowPage(Blue);
  EXPECT_THAT(marks, ElementsAre(Red, Black, Red, Green, Red, Green, Blue, Red, Red, Blue));
}

TEST_F(Navigation, TheStopDialogReturnsToTheF1ViewAndThatToTheLesson) {
  // F10 is pressed inside the F1 view. The following Enters close the dialog, which shows as
  // Black, then the view, and finally the Green page.
  Press({Enter, F1, F10, Enter, Enter, Enter});
  ShowPage(Red);
  PlacePen(12, 34);
  ShowPage(Green);
  EXPECT_THAT(marks, ElementsAre(Red, Green, Red, Black, Red, Green));
  EXPECT_EQ(PenPosition(), (ScreenPoint{12, 34}));
  EXPECT_EQ(LeftMargin, 12);
  EXPECT_FALSE(EnterBoxShown());
}

TEST_F(Navigation, ASecondF10EndsTheLesson) {
  std::vector<std::string> seen;
  Script({"4" + F10, F10}, &seen);
  EXPECT_EQ(ExitCodeOf(ReadAnswer), 0);
  EXPECT_THAT(seen.back(), testing::HasSubstr("stop the lesson immediately."));
}

TEST_F(Navigation, TheStopDialogKeepsTheLastAnswer) {
  Answer("12.5");
  // The 7 is typed into the dialog and must not replace the answer given before. The last Enter
  // ends the wait itself.
  Script({F10 + "7" + Enter + Enter});
  WaitForEnter();
  EXPECT_EQ(AnswerText.View(), "12.5");
  EXPECT_EQ(AnswerInt, 12);
  EXPECT_EQ(AnswerReal, 12.5);
}

TEST_F(Navigation, WithLittleMemoryThereIsNoF1) {
  // Too little memory by the test before the buffers are taken, or for the buffers themselves.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "buffers refused" : "too little memory");
    Machine.freeMemory = refused ? 1 << 30 : 1000;
    Machine.refusesMemory = refused;
    StartLesson("test");
    marks.clear();
    Press({Enter, F1, Enter});
    ShowPage(Red);
    ShowPage(Green);
    // F1 has no effect, so the same Green page is still there at the next wait.
    EXPECT_THAT(marks, ElementsAre(Red, Green, Green));
    EXPECT_EQ(CountPixels(Blue, {0, 341, 159, 349}), 160 * 9);
  }
}

TEST_F(Navigation, ClearAreaOrdersItsCornersAndSparesTheStatusLine) {
  SetFill(SolidFill, Red);
  FloodFillAt(0, 0, White);
  const int bar = CountPixels(Blue, WholeScreen);
  MovePen(5, 6);
  // The corners are reversed and reach past the screen, so only columns 600 to 639 and rows 300 to
  // 340 are cleared. The second area lies wholly in the status line and clears nothing.
  ClearArea(700, 400, 600, 300);
  ClearArea(0, 345, 100, 349);
  EXPECT_EQ(InkOf(Black), (ScreenBox{600, 300, 639, 340}));
  EXPECT_EQ(CountPixels(Blue, WholeScreen), bar);
  EXPECT_EQ(PenPosition(), (ScreenPoint{5, 6}));
}

}  // namespace
