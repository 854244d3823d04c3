/*
 * Types scripted keys into the answer line and checks what it leaves in AnswerText, AnswerInt and
 * AnswerReal, what it shows meanwhile, and how it treats keys typed too early. Time is that of the
 * scripted Machine, so waits can be checked exactly.
 */
#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;
using AnswerLine = OnScreen;

TEST_F(AnswerLine, GivesTheTextAsTypedAndItsValue) {
  // The whole value drops the fraction, so -7.9 gives -7. Numbers too big for it differ by sign:
  // 3e9 gives AnswerTooLarge, but -3e9 gives AnswerNotNumber.
  const struct {
    const char* line;
    int whole;
    Real6 real;
  } cases[] = {{" +12 ", 12, 12},
               {"1 000", 1000, 1000},
               {"-7.9", -7, -7.9},
               {"3e9", AnswerTooLarge, 3e9},
               {"-3e9", AnswerNotNumber, -3e9},
               {"1,5", AnswerNotNumber, AnswerNotNumber},
               {"", AnswerNotNumber, AnswerNotNumber}};
  for (const auto& [line, whole, real] : cases) {
    Answer(line);
    EXPECT_EQ(AnswerText.View(), line);
    EXPECT_EQ(AnswerInt, whole) << line;
    EXPECT_EQ(AnswerReal, real) << line;
  }
}

TEST_F(AnswerLine, ScrollsAtTheWindowsEdgeAndBack) {
  std::vector<std::string> seen;
  // This leaves room for three characters of 16 pixels, so abcde shows only its end, cde.
  MovePen(639 - 3 * 16, 0);
  Script({"abc", "de", Backspace, Backspace, Backspace, Enter}, &seen);
  ReadAnswer();
  EXPECT_THAT(seen, ElementsAre("", "abc", "cde", "bcd", "abc", "ab"));
}

TEST_F(AnswerLine, IgnoresWhatCannotBeTypedOrDoesNotFit) {
  Answer(Backspace + "a" + KeyEscape + KeyTab + KeyNotAscii + F5 + Keys{KeyExtended, 'H'} + "b");
  EXPECT_EQ(AnswerText.View(), "ab");
  // The line stops at 255 characters and forgets the surplus, so one Backspace leaves 254 and
  // makes room for the b.
  Answer(Keys(300, 'a') + Backspace + "b");
  EXPECT_EQ(AnswerText.View(), Keys(254, 'a') + "b");
}

TEST_F(AnswerLine, APauseKeepsKeysAndAWaitDiscardsThemUntilTheyStop) {
  Machine.typedAhead = {KeyEnter};
  Pause(150);
  EXPECT_EQ(Machine.now, 1'500'000);
  EXPECT_TRUE(KeyPressed());

  // Two of the sleeps bring another Enter. The wait ends after the first sleep without a key, the
  // third, which makes 3 * 70'000 microseconds.
  Machine.onSleep = [repeats = 2](Microseconds) mutable {
    if (repeats-- > 0) Machine.typedAhead = {KeyEnter};
  };
  Answer("5");
  EXPECT_EQ(AnswerInt, 5);
  EXPECT_EQ(Machine.now, 1'500'000 + 3 * 70'000);
}

}  // namespace
