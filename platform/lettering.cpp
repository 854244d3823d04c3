/*
 * Turns text into lists of screen pixels, one character at a time, and plots them in the drawing
 * colour. A null entry in the font table stands for the bitmap font, so the current font number
 * picks the path for both measuring and tracing. A stroked font must be registered before
 * SetTextStyle can choose it. TextWidth and OutText both go by Advance, so the measured width is
 * the distance the pen moves.
 */
#include "platform/lettering.h"

#include <algorithm>

#include "platform/drawing_observer.h"
#include "platform/fonts/bitmap_font.h"
#include "platform/graphics_state.h"

namespace {

// By font number. The default font has no strokes, so its place stays empty.
std::array<const StrokedFont*, LastFont + 1> strokedFonts;

bool IsStrokedFontNumber(int font) {
  return font > FontDefault && font <= LastFont;
}

const StrokedFont* CurrentStrokedFont() {
  return strokedFonts[Graphics.text.font];
}

FontScale CurrentScale() {
  const int size = Graphics.text.size;
  return size == UserTextSize ? Graphics.userScale : ScaleOfTextSize(size);
}

// Size 0, which means the user scale for stroked fonts, gives 1 here, so bitmap text keeps its
// plain size.
int BitmapMagnification() {
  return std::max(1, Graphics.text.size);
}

int Advance(char character) {
  const StrokedFont* font = CurrentStrokedFont();
  return font != nullptr ? StrokedAdvance(*font, CurrentScale(), character)
                         : BitmapCellSize * BitmapMagnification();
}

// Every set bit becomes a square of pixels, with 0x80 as the leftmost column. At magnification 2,
// column 3 covers x 6 and 7, and y 5 reads glyph row 2.
void TraceBitmapCharacter(char character, ScreenPoint corner, std::vector<ScreenPoint>& pixels) {
  const BitmapGlyph& glyph = BitmapGlyphOf(character);
  const int magnification = BitmapMagnification();
  for (int y = 0; y < BitmapCellSize * magnification; ++y) {
    const int row = glyph[y / magnification];
    for (int column = 0; column < BitmapCellSize; ++column) {
      if ((row & (0x80 >> column)) == 0) continue;
      for (int x = column * magnification; x < (column + 1) * magnification; ++x) {
        pixels.push_back({corner.x + x, corner.y + y});
      }
    }
  }
}

void TraceCharacter(char character, ScreenPoint corner, std::vector<ScreenPoint>& pixels) {
  const StrokedFont* font = CurrentStrokedFont();
  if (font == nullptr) return TraceBitmapCharacter(character, corner, pixels);
  for (const Stroke& stroke : StrokesOf(*font, CurrentScale(), character)) {
    TraceLine({corner.x + stroke.x1, corner.y + stroke.y1},
              {corner.x + stroke.x2, corner.y + stroke.y2}, 0xFFFF, Graphics.line.thickness,
              pixels);
  }
}

}  // namespace

int RegisterBGIfont(const StrokedFont& font) {
  if (!IsStrokedFontNumber(font.number) || !IsCompleteFont(font)) {
    return RecordGraphError(GraphInvalidFont);
  }
  // Only the address is kept, so the font must outlive its use. A second font with the same number
  // replaces the first.
  strokedFonts[font.number] = &font;
  return font.number;
}

void SetTextStyle(int font, TextDirection direction, int size) {
  // The range test comes first because it guards the index into the table.
  if (font == FontDefault || (IsStrokedFontNumber(font) && strokedFonts[font] != nullptr)) {
    // A size of 12 becomes 10, and a negative one becomes 0, the user scale.
    Graphics.text = {font, direction, std::clamp(size, UserTextSize, LargestTextSize)};
  } else {
    RecordGraphError(GraphFontNotFound);
    Graphics.text = {FontDefault, direction, 1};
  }
}

void SetTextStyle(const TextSettings& settings) {
  SetTextStyle(settings.font, settings.direction, settings.size);
}

void SetUserCharSize(int multX, int divX, int multY, int divY) {
  // One value of zero or less rejects all four, which keeps zero divisors out of the scale.
  if (std::min({multX, divX, multY, divY}) > 0) Graphics.userScale = {multX, divX, multY, divY};
}

TextSettings GetTextSettings() {
  return Graphics.text;
}

int TextWidth(const Text255& text) {
  int width = 0;
  for (const char character : text) width += Advance(character);
  return width;
}

int TextHeight(const Text255&) {
  const StrokedFont* font = CurrentStrokedFont();
  return font != nullptr ? StrokedHeight(*font, CurrentScale())
                         : BitmapCellSize * BitmapMagnification();
}

void OutText(const Text255& text) {
  const int height = TextHeight(text);
  std::vector<ScreenPoint> pixels;
  for (const char character : text) {
    const ScreenPoint corner = OnScreen(GetX(), GetY());
    const int width = Advance(character);
    pixels.clear();
    TraceCharacter(character, corner, pixels);
    // The observer is called before the pixels are plotted, and its list is not yet clipped. The
    // cell includes both corners, hence the - 1: a width of 8 at column 100 ends at 107.
    if (Observer.beforeCharacter != nullptr) {
      const ScreenBox cell = {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
      Observer.beforeCharacter(
          {character, Pages[Graphics.activePage], cell, ClipBox(), GetColor(), pixels});
    }
    PlotPixels(pixels);
    MoveTo(GetX() + width, GetY());
  }
}
