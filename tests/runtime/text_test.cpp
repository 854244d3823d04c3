/*
 * Pins down how the runtime writes text and draws around it, by the pixels and pen positions that
 * result. Each test starts on the fresh screen of the OnScreen fixture, where a character cell is
 * 16 by 16 pixels and a line is 18 rows high. Most expected boxes rest on Block, which fills its
 * cell, so the ink shows exactly where a cell was placed.
 */
#include "tests/support/on_screen.h"

namespace {

using Text = OnScreen;

TEST_F(Text, DrawModesClearDrawAndAlwaysAdvance) {
  SetUnderline(true);
  WriteText(Block + Block);
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{0, 0, 31, 16}));
  SetUnderline(false);
  MovePen(0, 0);
  SetDrawMode(DrawOpaque);
  WriteText("");
  WriteText(" ");
  // The opaque blank clears the first cell and also the underline's row below it, although
  // underlining is off by now.
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{16, 0, 31, 16}));
  SetDrawMode(DrawErase);
  WriteText("X");
  // Erasing clears the whole cell whatever the letter, so an X removes a full block.
  EXPECT_EQ(InkOf(LightGrey), NoInk);
  EXPECT_EQ(PenPosition(), (ScreenPoint{32, 0}));
}

TEST_F(Text, CentringLeavesOutMarks) {
  WriteCentered(Block + Text255(MarkChar) + " ");
  EXPECT_EQ(InkOf(LightGrey).x1, (639 - 16) / 2);
}

TEST_F(Text, WrapsAtBlanksAndPunctuationButNotInsideNumbers) {
  const std::pair<const char*, const char*> cases[] = {
      {"just fits. next", "just fits.\nnext"},
      {"cross-products", "cross-\nproducts"},
      {"it is a 3.5 now", "it is a\n3.5 now"},
      {"averyverylongword", "averyveryl\nongword"}};
  // Exactly ten cells fit, from column 50 to 209: "just fits." fills them, and "it is a 3." would
  // too, but the number has to stay whole.
  SetRightMargin(50 + 10 * 16 - 1);
  for (const auto& [text, lines] : cases) {
    ClearWindow();
    StartReadingScreen();
    PlacePen(50, 0);
    WriteWrapped(text);
    EXPECT_EQ(ScreenText(), lines);
  }
}

TEST_F(Text, WrappingStartsAtThePenAndMirrorsTheLeftMargin) {
  SetRightMargin(0);
  PlacePen(50, 0);
  // With a right margin of 0 the line ends at 639 - 50 = 589. "abc" fills 542 to 589, so "d"
  // starts the next line at 50 and leaves the pen at 66.
  MovePen(590 - 3 * 16, 0);
  WriteWrapped("abc d");
  EXPECT_EQ(PenPosition(), (ScreenPoint{66, 18}));
  MovePen(590, 18);
  WriteWrapped("e");
  EXPECT_EQ(PenPosition(), (ScreenPoint{66, 36}));
}

TEST_F(Text, ScriptsAreHalfSizeAndThePenKeepsItsLine) {
  // A script has no less than 8 rows, so size 1 gets as many as size 2 and is moved 3 rows past
  // its letter instead. In the last case the longer script reaches column 115, yet the pen stops
  // at 110, as after the single subscript.
  const struct {
    int size;
    void (*write)(const Text255&);
    ScreenBox ink;
    int penX;
  } cases[] = {
      {2, WriteSubscript, {100, 109, 107, 116}, 110},
      {1, WriteSubscript, {100, 103, 107, 110}, 110},
      {4, WriteSubscript, {100, 118, 115, 133}, 121},
      {2, WriteSuperscript, {100, 100, 107, 107}, 108},
      {1, WriteSuperscript, {100, 97, 107, 104}, 108},
      {2, [](const Text255& text) { WriteSubSup(text, text + text); }, {100, 100, 115, 116}, 110}};
  for (const auto& [size, write, ink, penX] : cases) {
    ClearWindow();
    SetTextSize(size);
    MovePen(100, 100);
    write(Block);
    EXPECT_EQ(InkOf(LightGrey), ink);
    EXPECT_EQ(PenPosition(), (ScreenPoint{penX, 100}));
    EXPECT_EQ(CharHeight(), 8 * size);
  }
}

TEST_F(Text, AnOverbarFitsTheLetterAndIsBright) {
  MovePen(100, 100);
  WriteOverlined("x");
  const ScreenBox letter = InkOf(LightGrey);
  EXPECT_EQ(InkOf(White), (ScreenBox{letter.x1, letter.y1 - 2, letter.x2, letter.y1 - 2}));
  EXPECT_EQ(PenPosition(), (ScreenPoint{116, 100}));
  EXPECT_EQ(GetColor(), LightGrey);
}

TEST_F(Text, ARadicalsBarCoversItsRadicand) {
  MovePen(100, 100);
  BeginRoot();
  WriteText("49");
  EndRoot();
  // The bar lies 4 rows above the pen and ends at the column where EndRoot leaves it, 148.
  EXPECT_EQ(CountPixels(LightGrey, {0, 96, 639, 96}), 148 - 114 + 1);
  EXPECT_EQ(PenPosition(), (ScreenPoint{148, 100}));
  EXPECT_EQ(GetLineSettings().thickness, NormalWidth);
}

TEST_F(Text, FramesGrowByTheirBorderAndCanBeErased) {
  ThickLines();
  DrawFrame(60, 50, 20, 10, 3);
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{18, 8, 62, 52}));
  EXPECT_EQ(PenPosition(), (ScreenPoint{20, 10}));
  SetDrawMode(DrawErase);
  // A border of 3 reached out from 20 to 18; one of -3 goes inwards from 18, so it covers the same
  // pixels and erases them.
  DrawFrame(18, 8, 62, 52, -3);
  EXPECT_EQ(InkOf(LightGrey), NoInk);
  EXPECT_EQ(GetColor(), LightGrey);
}

}  // namespace
