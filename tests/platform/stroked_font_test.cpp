/*
 * Checks the fonts whose glyphs are written as strings of strokes. IsCompleteFont is tried on both
 * real fonts and on damaged copies. StrokesOf, StrokedAdvance and StrokedHeight are then checked
 * against a small font worked out by hand, and over the sizes 1 to 10 of the real ones. The last
 * test ties certain sizes to the room that text has on the screen.
 */
#include "platform/fonts/stroked_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

TEST(StrokedFont, BothFontsAreComplete) {
  EXPECT_TRUE(IsCompleteFont(TriplexFont));
  EXPECT_TRUE(IsCompleteFont(SmallFont));
}

TEST(StrokedFont, AFaultyOrMissingGlyphMakesAFontIncomplete) {
  std::vector<StrokedGlyph> glyphs(SmallFont.glyphs.begin(), SmallFont.glyphs.end());
  // The font refers to the vector's glyphs and does not copy them, so replacing glyphs[1] below
  // changes the font too.
  const StrokedFont font = {"Edited", 2, 16, glyphs};
  EXPECT_FALSE(IsCompleteFont({"Short", 2, 16, font.glyphs.first(94)}));
  // Each string breaks a rule of its own; for example, 0,16 lies just outside a font 16 rows high,
  // whose rows end at 15.
  for (const char* strokes : {"", "0,0 4", "0,0 4,x", "0,0;; 1,1", "0,16", "*4,0 4,8", "3,0="}) {
    glyphs[1] = {'!', 8, strokes};
    EXPECT_FALSE(IsCompleteFont(font)) << strokes;
  }
}

TEST(StrokedFont, MarksAreExpandedAndEachAxisIsScaledByItself) {
  const StrokedGlyph glyphs[] = {{'I', 14, "*4,2= 4,8; 0,0 1,4; 6,6"}};
  const StrokedFont font = {"One letter", 1, 10, glyphs};
  // Horizontal lengths are multiplied by 3/1 and vertical ones by 1/2.
  const FontScale scale = {3, 1, 1, 2};

  std::vector<std::array<int, 4>> strokes;
  for (const auto [x1, y1, x2, y2] : StrokesOf(font, scale, 'I')) {
    strokes.push_back({x1, y1, x2, y2});
  }
  // The star widens the stem to the units 4 to 8, giving verticals at 12, 15, 18, 21 and 24 after
  // scaling. The equals sign lengthens that end by 4 units on each side, hence 0 to 36, while the
  // unmarked end spans only 12 to 24. The single point 6,6 becomes a stroke of no length at (18,
  // 3).
  const std::vector<std::array<int, 4>> expected = {{0, 1, 36, 1},  {12, 4, 24, 4}, {12, 1, 12, 4},
                                                    {15, 1, 15, 4}, {18, 1, 18, 4}, {21, 1, 21, 4},
                                                    {24, 1, 24, 4}, {0, 0, 3, 2},   {18, 3, 18, 3}};
  // The order of the strokes is not part of the check.
  EXPECT_TRUE(std::ranges::is_permutation(strokes, expected)) << testing::PrintToString(strokes);
  EXPECT_EQ(StrokedAdvance(font, scale, 'I'), 42);
  EXPECT_EQ(StrokedHeight(font, scale), 5);

  // A character without a glyph takes no room and has no strokes, and a scale with zero divisors
  // also yields none.
  EXPECT_EQ(StrokedAdvance(font, scale, '\xE4'), 0);
  EXPECT_TRUE(StrokesOf(font, scale, '\xE4').empty());
  EXPECT_TRUE(StrokesOf(font, {1, 0, 1, 0}, 'I').empty());
}

TEST(StrokedFont, CellsGrowWithTheSizeAndHoldTheirStrokes) {
  for (const StrokedFont* font : {&TriplexFont, &SmallFont}) {
    int previousHeight = 0;
    for (int size = 1; size <= 10; ++size) {
      const FontScale scale = ScaleOfTextSize(size);
      const int height = StrokedHeight(*font, scale);
      EXPECT_GT(height, previousHeight) << font->name << " size " << size;
      previousHeight = height;
      for (char character = '!'; character <= '~'; ++character) {
        const int width = StrokedAdvance(*font, scale, character);
        for (const auto [x1, y1, x2, y2] : StrokesOf(*font, scale, character)) {
          // The far edges are exclusive, so a stroke stays out of the next character's cell.
          ASSERT_TRUE(std::min({x1, y1, x2, y2}) >= 0 && std::max(x1, x2) < width &&
                      std::max(y1, y2) < height)
              << font->name << " size " << size << " " << character;
        }
      }
    }
  }
}

TEST(StrokedFont, SizesSuitTheTitleTheClosingScreenAndSubscripts) {
  const FontScale title = ScaleOfTextSize(6);
  int width = 0;
  for (char character : std::string_view("STATISTICAL")) {
    width += StrokedAdvance(TriplexFont, title, character);
  }
  EXPECT_LT(width, 560);
  // Five lines from row 30 must end near row 295, which allows a height of 49 to 53.
  EXPECT_NEAR(30 + 5 * (StrokedHeight(TriplexFont, title) + 2), 295, 10);
  EXPECT_LT(80 + 2 * (StrokedHeight(TriplexFont, ScaleOfTextSize(8)) + 2), 340);
  EXPECT_EQ(StrokedHeight(SmallFont, ScaleOfTextSize(2)), 8);
}

}  // namespace
