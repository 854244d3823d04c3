// Greek letters in running text. Each writer is also a piece of prose: WriteLine("at ",
// WriteAlpha).
#pragma once

#include "toolkit/pictures.h"

// Characters of the default font, in the pen's colour, size and draw mode.
void WriteAlpha();
void WriteBeta();
void WriteSummationSign();
void WriteSmallSigma();
void WriteMu();
void WriteDelta();

// Letters that the font lacks, as large as text of size 2.
extern const PictureRows RhoGlyphRows;
extern const PictureRows EtaGlyphRows;

// A lesson builds the one it needs, in its own colour, after StartLesson.
inline ImageBuffer RhoGlyph;
inline ImageBuffer EtaGlyph;

// Makes a letter's picture; the colour stays the pen's.
void BuildGlyphImage(ImageBuffer& glyph, PictureRows rows, Colour colour);

// Puts a letter's picture at the pen and moves the pen behind it.
void PutGlyphImage(const ImageBuffer& glyph);

// Puts RhoGlyph.
void WriteRho();

// Puts EtaGlyph.
void WriteEta();
