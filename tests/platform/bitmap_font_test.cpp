/*
 * Checks the glyph of each code from 0 to 255 for blanks and duplicates, then the printable
 * characters for the margins they leave.
 */
#include "platform/fonts/bitmap_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string_view>

namespace {

TEST(BitmapFont, OnlyTheSpacesAreBlankAndNoOtherTwoCharactersAreAlike) {
  std::map<BitmapGlyph, int> first_use;
  for (int code = 0; code < 256; ++code) {
    const BitmapGlyph& glyph = BitmapGlyphOf(code);
    const bool is_space = code == 0 || code == ' ' || code == 255;
    EXPECT_EQ(glyph == BitmapGlyph{}, is_space) << "code " << code;
    if (!is_space) {
      // emplace keeps an existing entry, so a repeated glyph yields the code that had it first and
      // the check fails.
      EXPECT_EQ(first_use.emplace(glyph, code).first->second, code);
    }
  }
}

TEST(BitmapFont, TextLeavesTheRightColumnFreeAndOnlyDescendersReachTheBottomRow) {
  for (char c = '!'; c <= '~'; ++c) {
    const BitmapGlyph& glyph = BitmapGlyphOf(c);
    int columns = 0;
    // The rows are ORed together, so bit 0 is set if the right column is used in any row.
    for (const std::uint8_t row : glyph) columns |= row;
    EXPECT_EQ((columns & 1) != 0, c == '_') << c;
    EXPECT_EQ(glyph.back() != 0, std::string_view("gjpqy,;_$").find(c) != std::string_view::npos)
        << c;
  }
}

}  // namespace
