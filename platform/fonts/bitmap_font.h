// The default font: code page 437 in cells of 8 by 8 pixels.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int BitmapCellSize = 8;

// A character's rows from the top; the highest bit is the leftmost pixel.
using BitmapGlyph = std::array<std::uint8_t, BitmapCellSize>;

// The picture of a character.
const BitmapGlyph& BitmapGlyphOf(unsigned char code);
