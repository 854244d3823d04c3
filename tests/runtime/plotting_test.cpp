/*
 * Checks the mapping from world coordinates to screen points, the ticks of the axes, and arrows.
 */
#include "tests/support/on_screen.h"

namespace {

using Plotting = OnScreen;

TEST_F(Plotting, MapsRoundsAndClampsWorldPoints) {
  SetPlotOrigin(70, 175);
  SetPlotExtents(0, 201, 170, 0);
  // The point lies at 70 + 100.5, rounded up to 171, and at 175 - 85 = 90.
  EXPECT_EQ(WorldToScreen(0.5, 0.5), (ScreenPoint{171, 90}));
  EXPECT_EQ(WorldToScreen(1e9, 1e9), (ScreenPoint{2200, -2000}));
  SetPlotRanges(2, 2, 0, 2);
  // An empty range counts as one unit wide, so 3 lies a full 201 pixels from the origin.
  EXPECT_EQ(WorldToScreen(3, 1), (ScreenPoint{271, 90}));
}

TEST_F(Plotting, AxesHaveLongAndShortTicks) {
  SetPlotOrigin(70, 175);
  SetPlotExtents(0, 200, 170, 0);
  DrawAxes(1, 0.1, 0, 0);
  // All 11 ticks from 0 to 1 reach row 177, but only the two long ones reach row 179.
  EXPECT_EQ(CountPixels(LightGrey, {0, 177, 639, 177}), 11);
  EXPECT_EQ(CountPixels(LightGrey, {0, 179, 639, 179}), 2);
  EXPECT_EQ(InkOf(LightGrey), (ScreenBox{70, 5, 270, 179}));
}

TEST_F(Plotting, AnArrowHasTwoBarbsAndCanBeErased) {
  DrawArrow(100, 100, 200, 100, 0.2);
  EXPECT_EQ(GetPixel(180, 93), LightGrey);
  EXPECT_EQ(GetPixel(180, 107), LightGrey);
  EXPECT_EQ(PenPosition(), (ScreenPoint{200, 100}));
  SetDrawMode(DrawErase);
  // The first arrow left the pen at its tip, and DrawArrowTo starts from the pen.
  MovePen(100, 100);
  DrawArrowTo(200, 100, 0.2);
  EXPECT_EQ(InkOf(LightGrey), NoInk);
}

}  // namespace
