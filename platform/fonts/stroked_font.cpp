/*
 * Turns the stroke notation of a font into lines in pixels. ReadStrokes parses a glyph's text with
 * the Take functions, which cut what they have read off the front of the caller's string_view, and
 * AddPolyline expands the marks into plain strokes, still in font units. StrokesOf scales these
 * for drawing, while IsCompleteFont runs the same parser to check a whole font. Nothing is cached,
 * so a glyph is parsed anew each time.
 */
#include "platform/fonts/stroked_font.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

namespace {

constexpr int BroadPenWidth = 4;
constexpr int SerifReach = 4;

// Size 2 is a half, which the small font is drawn to suit. From size 7 the scales are whole, so
// that the strokes of a stem, which by then stand apart, are evenly spaced.
constexpr std::array<FontScale, 10> TextSizeScales = {{
    {3, 7, 3, 7},
    {1, 2, 1, 2},
    {3, 4, 3, 4},
    {1, 1, 1, 1},
    {5, 4, 5, 4},
    {3, 2, 3, 2},
    {2, 1, 2, 1},
    {3, 1, 3, 1},
    {4, 1, 4, 1},
    {5, 1, 5, 1},
}};

struct GlyphPoint {
  int x, y;
  bool hasSerif;
};

void SkipBlanks(std::string_view& text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
}

// Drops leading blanks even when the mark is absent, so a failed try still leaves the text at its
// next non-blank character.
bool TakeMark(std::string_view& text, char mark) {
  SkipBlanks(text);
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

bool TakeNumber(std::string_view& text, int& number) {
  SkipBlanks(text);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  return error == std::errc{};
}

// The points up to the next ";" or the end; none if they cannot be read.
std::vector<GlyphPoint> TakePolyline(std::string_view& text) {
  std::vector<GlyphPoint> points;
  do {
    GlyphPoint point{};
    // The empty result is the sign of a fault, since a polyline that can be read has at least one
    // point.
    if (!TakeNumber(text, point.x) || !TakeMark(text, ',') || !TakeNumber(text, point.y)) return {};
    point.hasSerif = TakeMark(text, '=');
    points.push_back(point);
    // Blanks at the end must go first, or the loop would take them for the start of another point.
    SkipBlanks(text);
  } while (!text.empty() && !TakeMark(text, ';'));
  return points;
}

// Appends the strokes of one polyline. For "*6,2= 6,26=" the pen width is 4, which gives level
// serifs from x = 2 to 14 at y = 2 and y = 26, and five uprights at x = 6 to 10. A serif already
// spans the pen, so such an end needs no closing stroke; a lone point without a serif becomes a
// stroke of its own, or it would leave nothing.
void AddPolyline(const std::vector<GlyphPoint>& points, int penWidth,
                 std::vector<Stroke>& strokes) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [x, y, hasSerif] = points[i];
    const bool isEnd = i == 0 || i + 1 == points.size();
    if (hasSerif) {
      strokes.push_back({x - SerifReach, y, x + penWidth + SerifReach, y});
    } else if (points.size() == 1 || (isEnd && penWidth > 0)) {
      strokes.push_back({x, y, x + penWidth, y});
    }
    if (i == 0) continue;
    for (int shift = 0; shift <= penWidth; ++shift) {
      strokes.push_back({points[i - 1].x + shift, points[i - 1].y, x + shift, y});
    }
  }
}

// In font units; nothing if the notation is faulty.
std::optional<std::vector<Stroke>> ReadStrokes(std::string_view text) {
  std::vector<Stroke> strokes;
  while (!text.empty()) {
    const int penWidth = TakeMark(text, '*') ? BroadPenWidth : 0;
    const std::vector<GlyphPoint> points = TakePolyline(text);
    if (points.empty()) return std::nullopt;
    AddPolyline(points, penWidth, strokes);
  }
  return strokes;
}

const StrokedGlyph* FindGlyph(const StrokedFont& font, char character) {
  const auto found = std::ranges::find(font.glyphs, character, &StrokedGlyph::character);
  return found == font.glyphs.end() ? nullptr : &*found;
}

bool IsSoundGlyph(const StrokedGlyph& glyph, int height) {
  const auto strokes = ReadStrokes(glyph.strokes);
  // The blank must have no strokes, and every other character must have some.
  if (!strokes || strokes->empty() != (glyph.character == ' ')) return false;
  const auto isInside = [&](int x, int y) {
    return x >= 0 && x < glyph.advance && y >= 0 && y < height;
  };
  // Checking the ends is enough, as a straight line between two points of a rectangle stays inside
  // it.
  return std::ranges::all_of(*strokes, [&](const Stroke& stroke) {
    return isInside(stroke.x1, stroke.y1) && isInside(stroke.x2, stroke.y2);
  });
}

// Integer division drops the fraction: 7 units at 3/4 give 21 / 4 = 5 pixels.
int Scaled(int units, int mult, int div) {
  return mult > 0 && div > 0 ? units * mult / div : 0;
}

}  // namespace

bool IsCompleteFont(const StrokedFont& font) {
  char expected = ' ';
  for (const StrokedGlyph& glyph : font.glyphs) {
    // Because the expected character moves on with each glyph, a gap, a duplicate or a wrong order
    // fails here; a list that stops early fails at the return below.
    if (glyph.character != expected++ || !IsSoundGlyph(glyph, font.height)) return false;
  }
  return expected == '~' + 1;
}

FontScale ScaleOfTextSize(int size) {
  // Clamping comes before the step to a zero-based index, so size 0 or less takes the first entry
  // and 11 or more the last.
  return TextSizeScales[std::clamp<int>(size, 1, TextSizeScales.size()) - 1];
}

int StrokedAdvance(const StrokedFont& font, FontScale scale, char character) {
  const StrokedGlyph* glyph = FindGlyph(font, character);
  return glyph ? Scaled(glyph->advance, scale.multX, scale.divX) : 0;
}

int StrokedHeight(const StrokedFont& font, FontScale scale) {
  return Scaled(font.height, scale.multY, scale.divY);
}

std::vector<Stroke> StrokesOf(const StrokedFont& font, FontScale scale, char character) {
  const StrokedGlyph* glyph = FindGlyph(font, character);
  const int width = StrokedAdvance(font, scale, character);
  const int height = StrokedHeight(font, scale);
  if (!glyph || width <= 0 || height <= 0) return {};

  // Below a pixel to a unit, a cell's last unit can fall on the first pixel of the next cell.
  const auto across = [&](int x) {
    // With an advance of 11 at 3/7 the width is 33 / 7 = 4, so the cell has columns 0 to 3; unit
    // 10 scales to 4 and is held at 3.
    return std::min(Scaled(x, scale.multX, scale.divX), width - 1);
  };
  const auto down = [&](int y) { return std::min(Scaled(y, scale.multY, scale.divY), height - 1); };
  // Notation that cannot be read yields no strokes at all, though the character keeps its advance.
  std::vector<Stroke> strokes = ReadStrokes(glyph->strokes).value_or(std::vector<Stroke>{});
  for (Stroke& stroke : strokes) {
    stroke = {across(stroke.x1), down(stroke.y1), across(stroke.x2), down(stroke.y2)};
  }
  return strokes;
}
