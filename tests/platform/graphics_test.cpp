/*
 * Draws through the graphics calls and reads the result back as single pixels, pixel counts or the
 * bounding box of one colour. Settings such as colour, viewport, line type and fill pattern last
 * from call to call, so the order within a test matters. ClearWindow removes earlier drawing where
 * a fresh measurement is needed. The last test turns to the fixture itself and checks which
 * drawing mistakes it records in Noticed.
 */
#include "tests/support/on_screen.h"

namespace {

using Graphics = OnScreen;

// Turns a row into text, with a dot for Black and a hash for any other colour, so that a line
// pattern can be compared at a glance.
std::string RowAt(int y, int length) {
  std::string row;
  for (int x = 0; x < length; ++x) row += GetPixel(x, y) == Black ? '.' : '#';
  return row;
}

TEST_F(Graphics, DrawsOnTheActivePageAndShowsTheVisualOne) {
  SetActivePage(1);
  PutPixel(5, 5, Red);
  Delay(1);
  EXPECT_EQ(ShownPixel(5, 5), Black);
  SetVisualPage(1);
  SetBkColor(Blue);
  Delay(1);
  EXPECT_EQ(ShownPixel(5, 5), Red);
  // The background changes through the palette entry of Black, not by repainting pixels.
  EXPECT_EQ(Machine.palette[Black], Machine.palette[Blue]);
}

TEST_F(Graphics, AViewportShiftsAndClipsButLeavesThePen) {
  MoveTo(3, 4);
  SetViewPort(100, 50, 109, 59, true);
  EXPECT_EQ(PenPosition(), (ScreenPoint{3, 4}));
  // Row 2 of the viewport is screen row 50 + 2 = 52, and the overlong line is cut to columns 100
  // to 109.
  Line(-20, 2, 700, 2);
  UseWholeScreen();
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{100, 52, 109, 52}));
}

TEST_F(Graphics, LinesHaveStyleAndThicknessAndNoDirection) {
  SetLineType(DottedLine);
  Line(0, 0, 9, 0);
  EXPECT_EQ(RowAt(0, 11), "##..##..##.");
  // The 16 bits of the style are used from the highest down: 7 has only its last three bits set,
  // which gives pixels 13 to 15, and the pattern starts again at 16.
  SetLineType(7);
  Line(0, 1, 17, 1);
  EXPECT_EQ(RowAt(1, 18), ".............###..");

  ClearWindow();
  SetLineStyle(SolidLine, 0, ThickWidth);
  Line(10, 10, 20, 15);
  // The line spans 11 columns, 10 to 20, with three pixels in each.
  EXPECT_EQ(CountPixels(LightGrey), 33);
  SetColor(Black);
  // Erasing in the opposite direction leaves nothing only if both directions cover the same
  // pixels.
  Line(20, 15, 10, 10);
  EXPECT_EQ(InkOf(LightGrey), NoInk);
}

TEST_F(Graphics, CirclesLookRoundAndHoldAFill) {
  Circle(320, 170, 96);
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{224, 100, 416, 240}));
  SetColor(Red);
  Arc(320, 170, 0, 90, 48);
  EXPECT_EQ(InkOf(Red), (ScreenBox{320, 135, 368, 170}));
  // A gap in the outline at any radius would let the fill escape and colour the corner of the
  // screen.
  for (int radius = 1; radius < 120; ++radius) {
    ClearWindow();
    Circle(320, 170, radius);
    FloodFill(320, 170, Red);
    ASSERT_EQ(GetPixel(0, 0), Black) << "radius " << radius;
  }
}

TEST_F(Graphics, AFillEndsWithAnyPatternAndStopsAtBorderAndViewport) {
  Rectangle(7, 7, 24, 24);
  SetFillStyle(SolidFill, Red);
  FloodFill(7, 7, LightGrey);
  // A fill that starts on the border colour does nothing.
  EXPECT_EQ(InkOf(Red), NoInk);
  FloodFill(10, 10, LightGrey);
  EXPECT_EQ(CountPixels(Red), 16 * 16);
  SetFillStyle(InterleaveFill, Red);
  FloodFill(10, 10, LightGrey);
  EXPECT_EQ(CountPixels(Red), 16 * 16 / 2);
  // An empty pattern paints no Red at all, so the fill cannot tell finished pixels by their colour
  // and must still come to an end.
  SetFillPattern({}, Red);
  FloodFill(10, 10, LightGrey);
  EXPECT_EQ(InkOf(Red), NoInk);

  SetFillStyle(SolidFill, Green);
  FloodFill(100, 100, LightGrey);
  // The fill covers rows 0 to 340 except the rectangle, which measures 18 by 18 with its border.
  EXPECT_EQ(CountPixels(Green, WholeScreen), 640 * 341 - 18 * 18);
}

TEST_F(Graphics, PicturesCombineByModeAndAreClippedOnEverySide) {
  SetColor(Cyan);
  Rectangle(0, 0, 9, 9);
  ImageBuffer square;
  GetImage(0, 0, 9, 9, square);
  PutImage(0, 0, square, XorPut);
  EXPECT_EQ(InkOf(Cyan), NoInk);

  PutPixel(0, 0, Red);
  PutPixel(1, 1, Red);
  PutImage(0, 0, square, OrPut);
  EXPECT_EQ(GetPixel(0, 0), LightGrey);
  EXPECT_EQ(GetPixel(1, 1), Red);
  PutImage(0, 0, square, CopyPut);
  EXPECT_EQ(GetPixel(1, 1), Black);

  // Each case gives the corner of the 10 by 10 square and the part left visible: at (-4, -6)
  // columns 0 to 5 and rows 0 to 3 remain.
  const std::pair<ScreenPoint, ScreenBox> cases[] = {{{-4, -6}, {0, 0, 5, 3}},
                                                     {{635, 338}, {635, 338, 639, 340}},
                                                     {{-10, 5}, NoInk},
                                                     {{5, 350}, NoInk}};
  for (const auto& [corner, ink] : cases) {
    ClearWindow();
    PutImage(corner.x, corner.y, square, CopyPut);
    EXPECT_EQ(InkOf(Cyan), ink);
  }
}

TEST_F(Graphics, StrokedTextScalesAndAMissingFontFallsBackToTheDefault) {
  FontUnitInit(TriplexFont);
  SetFont(FontTriplex);
  SetTextScale(1, 1, 1, 1);
  const ScreenPoint plain = {TextWidth("Hi"), TextHeight("Hi")};
  SetTextScale(2, 1, 3, 1);
  OutText("Hi");
  EXPECT_EQ(PenPosition(), (ScreenPoint{2 * plain.x, 0}));
  EXPECT_GT(InkOf(LightGrey).y2, 2 * plain.y);

  SetTextStyle(4, Horizontal, 5);
  EXPECT_EQ(GraphResult(), GraphFontNotFound);
  EXPECT_EQ(TextWidth("Hi"), 16);
}

// Every lesson's play-through relies on these being noticed.
TEST_F(Graphics, TheScreenReaderNoticesCutOffTextAndEscapingFills) {
  MoveTo(0, 325);
  OutText("g");
  EXPECT_THAT(Noticed.faults, testing::IsEmpty());
  // Three badly placed texts and the unbounded fill below make the four expected faults.
  for (const ScreenPoint at : {ScreenPoint{100, 326}, {630, 0}, {-3, 100}}) {
    MoveTo(at.x, at.y);
    OutText("g");
  }
  FloodFill(300, 100, LightGrey);
  EXPECT_THAT(Noticed.faults, testing::SizeIs(4));
}

}  // namespace
