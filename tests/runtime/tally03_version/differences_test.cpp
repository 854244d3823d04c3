/*
 * Checks the runtime behind tally03_runtime.h against exact values for answers, keys, wrapping,
 * character cells, scripts and frames. Each test begins on the lesson that the OnScreen fixture
 * has just started, feeds it scripted keys or draws, and reads back pixels, the pen or the text.
 * RulesSummaryOnF5 stands outside the unnamed namespace so that other units can link to it, and
 * reports its calls through summariesShown.
 */
#include "runtime/tally03_version/tally03_runtime.h"
#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;
using Tally03Runtime = OnScreen;

int summariesShown = 0;

// Values out of range stop at 32767 on either side, and a fraction is cut off. A word or an empty
// line also leaves AnswerInt at 0, so only the pattern match tells it from a typed 0.
TEST_F(Tally03Runtime, WholeAnswersHave16BitsAndWordsAreNoZero) {
  const struct {
    const char* line;
    int whole;
    bool matches;
  } cases[] = {{"40000", 32767, true}, {"-40000", -32767, true}, {"12.9", 12, true},
               {"0", 0, true},         {"zero", 0, false},       {"", 0, false}};
  for (const auto& [line, whole, matches] : cases) {
    Answer(line);
    EXPECT_EQ(AnswerInt, whole) << line;
    EXPECT_EQ(MatchAnswer(IntToStr(whole, 0), AnswerText, PatternInteger), matches) << line;
  }
}

TEST_F(Tally03Runtime, AnEmptyLineUsesATryWithoutBeepOrDelay) {
  std::vector<std::string> seen;
  // An empty line, the ENTER that leaves "What?", a wrong 1, and the ENTER that leaves "No.". If
  // the empty line did not use up a try, a fifth wait would come and the script would throw.
  Script({Enter, Enter, "1" + Enter, Enter}, &seen);
  SetMaxTries(2);
  AddRightInteger(0, "Good.");
  AddWrongInteger(1, "No.");
  SetUnrecognizedFeedback("What?");
  AskQuestion("q");
  EXPECT_THAT(seen, ElementsAre("", "What?", "", "1\nNo."));
  EXPECT_EQ(QuestionsRight, 0);
  EXPECT_EQ(Machine.now, 0);
}

TEST_F(Tally03Runtime, F5WorksOnlyOnTheLessonPageOnceItIsOn) {
  summariesShown = 0;
  Answer(F5);
  F5On = true;
  Answer(F1 + F5 + Enter + F10 + F5 + Enter);
  EXPECT_EQ(summariesShown, 0);
  Answer(F5);
  EXPECT_EQ(summariesShown, 1);
}

TEST_F(Tally03Runtime, WrapsByCellsBetweenMirroredMarginsAndSplitsNumbers) {
  // The right margin mirrors the left at 639 - 235 = 404, which leaves room for ten cells of 16,
  // so the line breaks after "3.".
  PlacePen(235, 0);
  WriteWrapped("it is a 3.5 now");
  EXPECT_EQ(ScreenText(), "it is a 3.\n5 now");
  MovePen(400, 36);
  WriteWrapped("a");
  EXPECT_EQ(PenPosition(), (ScreenPoint{251, 54}));
}

TEST_F(Tally03Runtime, EveryCharacterTakesOneCell) {
  WriteCentered(Block + Text255(MarkChar) + " ");
  EXPECT_EQ(InkOf(LightGrey).x1, (639 - 3 * 16) / 2);
  FontUnitInit(TriplexFont);
  SetFont(FontTriplex);
  MovePen(0, 100);
  WriteText("iii");
  EXPECT_EQ(GetX(), 3 * CharWidth());
  SetTextScale(1, 100, 1, 100);
  MovePen(0, 200);
  WriteWrapped("iii");
  EXPECT_EQ(GetX(), 3) << "a cell is never empty";
}

TEST_F(Tally03Runtime, ErasingTakesTheUnderlinesRowOnlyWhileUnderlining) {
  SetUnderline(true);
  WriteText("ab");
  SetDrawMode(DrawErase);
  MovePen(0, 0);
  WriteText("a");
  SetUnderline(false);
  WriteText("b");
  // The first erasure also clears row 16 under the "a"; the second, with underlining off, leaves
  // that row under the "b".
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{16, 16, 31, 16}));
}

TEST_F(Tally03Runtime, ScriptsOfSmallTextAreInTheSmallFontWhenItIsCarried) {
  SetTextSize(1);
  MovePen(100, 100);
  WriteSuperscript(Block);
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{100, 98, 107, 105}));
  ClearWindow();
  MovePen(100, 100);
  WriteSubSup(Block, Block);
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{100, 100, 107, 108}));

  FontUnitInit(SmallFont);
  MovePen(0, 0);
  WriteSuperscript("X");
  EXPECT_EQ(GetX(), StrokedAdvance(SmallFont, ScaleOfTextSize(2), 'X'));
}

TEST_F(Tally03Runtime, FramesKeepTheThicknessAndTheOrderOfTheirCorners) {
  DrawFrame(20, 10, 60, 50, 2);
  // Two nested outlines one pixel wide: 20 to 60 has 4 * 40 pixels, and 19 to 61 has 4 * 42.
  EXPECT_EQ(CountPixels(LightGrey), 4 * 40 + 4 * 42);
  ClearWindow();
  ThickLines();
  DrawFrame(10, 50, 10, 10, 0);
  // Without width the frame is a line three pixels thick, and the pen ends at the first corner as
  // it was passed, here the lower one.
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{9, 10, 11, 50}));
  EXPECT_EQ(PenPosition(), (ScreenPoint{10, 50}));
}

}  // namespace

void RulesSummaryOnF5() {
  ++summariesShown;
}
