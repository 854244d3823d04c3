// Fonts whose characters are straight strokes, so that they can be drawn at any scale.
#pragma once

#include <span>
#include <string_view>
#include <vector>

// A character as its font's source file writes it. Its strokes are polylines with ";" between them.
// A polyline is one or more points "x,y" with blanks between them, in font units from the top-left
// corner of the cell, and must stay inside the cell. Two marks save writing strokes out:
//
//   "*" before a polyline draws it with a broad pen: five times side by side, each a unit further
//       right, and closed at both ends. Uprights come out heavy and level strokes stay fine.
//   "=" after a point gives it a serif: a level bar reaching four units past the pen on either
//   side.
//
// So a serifed H is "*6,2= 6,26=; *24,2= 24,26=; 10,14 24,14".
struct StrokedGlyph {
  char character;
  int advance;  // in font units
  std::string_view strokes;
};

struct StrokedFont {
  const char* name;
  int number;                            // what SetTextStyle selects it by
  int height;                            // of a line's cell, descenders included, in font units
  std::span<const StrokedGlyph> glyphs;  // the blank to "~", in order
};

// Font 1: serifed, with several strokes to a stem; for titles.
extern const StrokedFont TriplexFont;

// Font 2: plain single strokes; for very small text.
extern const StrokedFont SmallFont;

// Pixels to a font unit, across and down, as fractions. One that is not positive counts as 0.
struct FontScale {
  int multX, divX, multY, divY;
};

// In pixels from the top-left corner of the character's cell.
struct Stroke {
  int x1, y1, x2, y2;
};

// Whether the font has every printable ASCII character, each with strokes that can be read and
// that stay inside its cell.
bool IsCompleteFont(const StrokedFont& font);

// The scale of text size 1 to 10; size 4 is a pixel to a unit. Other sizes count as the nearest.
FontScale ScaleOfTextSize(int size);

// How far a character moves the pen, in pixels; 0 for one that the font lacks.
int StrokedAdvance(const StrokedFont& font, FontScale scale, char character);

// The height of a line's cell in pixels.
int StrokedHeight(const StrokedFont& font, FontScale scale);

// The strokes of a character, all inside its cell; none for one that the font lacks.
std::vector<Stroke> StrokesOf(const StrokedFont& font, FontScale scale, char character);
