/*
 * Draws toolkit figures on the test screen and measures the result by colour: the box that a
 * colour's ink fills, its number of lit pixels, and where the pen ends. The last test compares
 * whole pages instead, since leftovers of any colour would matter there.
 */
#include "tests/support/on_screen.h"
#include "toolkit/distribution_curves.h"
#include "toolkit/glyphs.h"
#include "toolkit/pearson_formula.h"
#include "toolkit/scatterplot.h"
#include "toolkit/summation_sign.h"

namespace {

using Figures = OnScreen;

TEST_F(Figures, PiecesOfProsePutBackWhatTheyFound) {
  WriteLine("r", Sub("xy"), " = ", In(Yellow, Underlined(Real(0.25, 0, 1), Sized(1, "!")), "?"), 7);
  EXPECT_EQ(ScreenText(Yellow), "0.3!?");
  EXPECT_EQ(ScreenText(LightGrey), "rxy =     7");
  // Yellow on row 16 is the underline of "0.3", three characters of 16 pixels, 48 in all. The
  // smaller "!" and the "?" outside the underline add nothing to this row.
  EXPECT_EQ(CountPixels(Yellow, {0, 16, 639, 16}), 3 * 16);
  EXPECT_EQ(PenPosition(), (ScreenPoint{0, 18}));
}

TEST_F(Figures, WideLimitsShiftOneSummationSignButNotTheOther) {
  // With a wide lower limit, one sign moves right so that the ink begins at the pen's 100, and the
  // other lets the limit reach back to 94. The pen ends differ by the same 6 pixels.
  const struct {
    void (*draw)(const Text255&, const Text255&);
    Text255 lower, upper;
    ScreenPoint lowest;
    int end;
  } cases[] = {{DrawSigmaWithLimits, Block + Block + Block, Block, {100, 123}, 125},
               {DrawSigmaWithLimitsEarly, Block + Block + Block, Block, {94, 123}, 119},
               {DrawSigmaWithLimits, "", "", {100, 113}, 116}};
  for (const auto& [draw, lower, upper, lowest, end] : cases) {
    ClearWindow();
    MovePen(100, 100);
    draw(lower, upper);
    const ScreenBox ink = InkOf(LightGrey);
    EXPECT_EQ((ScreenPoint{ink.x1, ink.y2}), lowest);
    EXPECT_EQ(ink.y1, upper.Empty() ? 100 : 91);
    EXPECT_EQ(PenPosition(), (ScreenPoint{end, 100}));
  }
}

TEST_F(Figures, AGlyphIsBuiltUnseenAndPutLikeACharacter) {
  BuildGlyphImage(RhoGlyph, RhoGlyphRows, Red);
  EXPECT_EQ(InkOf(Red), NoInk);
  MovePen(100, 50);
  WriteRho();
  // Rho is lit in columns 1 to 12 and rows 4 to 15, which are added to the pen's (100, 50).
  EXPECT_EQ(InkOf(Red), (ScreenBox{101, 54, 112, 65}));
  EXPECT_EQ(PenPosition(), (ScreenPoint{116, 50}));
}

TEST_F(Figures, PointsAtOnePlaceAreMovedApart) {
  for (int point = 0; point < 4; ++point) {
    MovePen(100, 100);
    MarkPointAvoidingOverlap();
  }
  // Overlapping marks would light fewer than 36 pixels.
  EXPECT_EQ(CountPixels(Yellow), 4 * 9);
  EXPECT_EQ(InkOf(Yellow), (ScreenBox{93, 94, 101, 101}));
}

TEST_F(Figures, CriticalRegionsAreShadedOutToTheirLinesAloneOrOverEachOther) {
  const std::pair<int, Real6> levels[] = {{90, 1.68}, {95, 1.96}, {99, 2.58}};
  for (const bool alone : {true, false}) {
    for (const auto& [confidence, z] : levels) {
      // The second round clears for 90 only, so 95 and 99 are laid over what is there.
      const bool first = alone || confidence == 90;
      if (first) ClearWindow();
      ShowCriticalRegion(confidence, first ? Curve::DrawnFirst : Curve::AlreadyThere);
      const ScreenBox shaded = InkOf(LightRed);
      EXPECT_EQ(shaded.x1, WorldToScreen(-z, 0).x + 1) << confidence;
      EXPECT_EQ(shaded.x2, WorldToScreen(z, 0).x - 1) << confidence;
      EXPECT_NEAR(shaded.y1, WorldToScreen(0, 1).y, 2) << confidence;
    }
  }
}

TEST_F(Figures, ARedrawingLeavesNothingOfALongerFormula) {
  // The two zeros appear as symbols, which are longer than 900 and 2500.
  const PearsonSums longer = {8, 300, 30, 50, 160, 0, 400, 0};
  const PearsonSums shorter = {8, 300, 30, 50, 160, 900, 400, 2500};
  ShowPearsonFormula(shorter, 0, 225);
  const PagePixels alone = *Machine.shown;
  ShowPearsonFormula(longer, 0, 225);
  ShowPearsonFormula(shorter, 0, 225);
  EXPECT_TRUE(*Machine.shown == alone);
}

}  // namespace
