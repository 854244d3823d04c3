/*
 * Writes Greek letters at the pen, some as font characters and two as pictures. A picture letter
 * must be built from its rows before its writer is called; putting it then moves the pen on by its
 * width, as a character would.
 */
#include "toolkit/glyphs.h"

namespace {

// clang-format off
constexpr const char* Rho[] = {
    "0000000000000000",
    "0000000000000000",
    "0000000000000000",
    "0000000000000000",
    "0000111111110000",
    "0001111111111000",
    "0011100000111000",
    "0011000000111000",
    "0111000000111000",
    "0111100001110000",
    "0111111111100000",
    "0111111111000000",
    "0111000000000000",
    "0111000000000000",
    "0111000000000000",
    "0111000000000000",
};

// Keep the rows equally long: the picture's width is taken from the first row, and pixels beyond
// it are not captured.
constexpr const char* Eta[] = {
    "0000000000000000",
    "0000000000000000",
    "0000000000000000",
    "0000000000000000",
    "0111100000000000",
    "0111101111100000",
    "0011111111110000",
    "0011110001111000",
    "0011100000111000",
    "0011100000111000",
    "0011100000111000",
    "0011100000111000",
    "0011100000111000",
    "0000000000111000",
    "0000000000111000",
    "0000000000000000",
};
// clang-format on

}  // namespace

const PictureRows RhoGlyphRows = Rho;
const PictureRows EtaGlyphRows = Eta;

void WriteAlpha() {
  // These codes are Greek letters in code page 437; a font with another encoding would show other
  // characters.
  WriteText("\xE0");
}

void WriteBeta() {
  WriteText("\xE1");
}

void WriteSummationSign() {
  WriteText("\xE4");
}

void WriteSmallSigma() {
  WriteText("\xE5");
}

void WriteMu() {
  WriteText("\xE6");
}

void WriteDelta() {
  WriteText("\xEB");
}

void BuildGlyphImage(ImageBuffer& glyph, PictureRows rows, Colour colour) {
  glyph = BuildPicture(rows, colour);
}

void PutGlyphImage(const ImageBuffer& glyph) {
  // The whole rectangle is copied, so unlit pixels replace what was behind the letter.
  PutImage(GetX(), GetY(), glyph, CopyPut);
  MovePen(GetX() + glyph.width, GetY());
}

void WriteRho() {
  PutGlyphImage(RhoGlyph);
}

void WriteEta() {
  PutGlyphImage(EtaGlyph);
}
