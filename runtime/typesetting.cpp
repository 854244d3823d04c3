/*
 * Builds scripts, overbars and radical signs from plain text and lines placed around the pen. The
 * script functions note the style, select a smaller one, write, and restore it together with the
 * pen's line. A radical takes two calls: BeginRoot keeps its corner in RootX and RootY, and
 * EndRoot draws the bar from there, so one pair must end before the next begins.
 */
#include "runtime/typesetting.h"

#include <algorithm>

#include "runtime/drawing.h"
#include "runtime/pen.h"
#include "runtime/text.h"
#include "runtime/version.h"

namespace {

void WriteRaised(const Text255& text, int riseOfSmallText) {
  const TextSettings style = GetTextSettings();
  // Bigger sizes and other fonts get no rise: their smaller text simply starts at the top of the
  // line.
  const int rise = style.font == FontDefault && style.size < 2 ? riseOfSmallText : 0;
  SelectSmallerText(style);
  const int y = GetY();
  if (rise > 0) MovePen(GetX(), std::max(0, y - rise));
  WriteText(text);
  // WriteText leaves the pen on the raised line, so only its x is kept.
  MovePen(GetX(), y);
  RestoreTextSettings(style);
}

// The smallest box around the pixels of one colour; turned inside out when there are none.
ScreenBox InkWithin(const ScreenBox& box, Colour colour) {
  // Starts with the corners swapped, so the first pixel found becomes both corners and later ones
  // widen the box.
  ScreenBox ink = {box.x2, box.y2, box.x1, box.y1};
  for (int y = box.y1; y <= box.y2; ++y) {
    for (int x = box.x1; x <= box.x2; ++x) {
      if (GetPixel(x, y) != colour) continue;
      ink = {std::min(ink.x1, x), std::min(ink.y1, y), std::max(ink.x2, x), std::max(ink.y2, y)};
    }
  }
  return ink;
}

// Brown has no bright form: the colour 8 above it is yellow.
Colour Brightened(Colour colour) {
  return colour < DarkGrey && colour != Brown ? static_cast<Colour>(colour + 8) : colour;
}

}  // namespace

void WriteSubscript(const Text255& text) {
  const TextSettings style = GetTextSettings();
  const int y = GetY();
  const int fullHeight = CharHeight();
  SelectSmallerText(style);
  const int height = CharHeight();
  const int extraDrop = style.size < 2 ? ScriptOffsets.subscriptDrop : 0;
  // Lines up the bottoms of small and full-size text, then goes a sixth lower: with heights 8 and
  // 16 the subscript starts at y + 16 - 8 + 1, or y + 9.
  MovePen(GetX(), y + fullHeight - height + height / 6 + extraDrop);
  WriteText(text);
  MovePen(GetX() + height / 3, y);
  RestoreTextSettings(style);
}

void WriteSuperscript(const Text255& text) {
  WriteRaised(text, ScriptOffsets.superscriptRise);
}

void WriteSubSup(const Text255& subscript, const Text255& superscript) {
  const int x = GetX();
  WriteRaised(superscript, ScriptOffsets.stackedSuperscriptRise);
  // Both scripts start in the same column, so the pen goes back before the subscript is written.
  MovePen(x, GetY());
  WriteSubscript(subscript);
}

void WriteOverlined(const Text255& text) {
  const Colour colour = GetColor();
  const int left = GetX();
  const int y = GetY();
  WriteText(text);
  const int right = GetX();
  // The bar follows the pixels written, not the character cells: it lies two rows above the
  // highest one and spans only their columns.
  const ScreenBox ink = InkWithin({left, y, right, y + CharHeight() - 1}, colour);
  SetPenColor(Brightened(colour));
  DrawLine(ink.x1, ink.y1 - 2, ink.x2, ink.y1 - 2);
  MovePen(right, y);
  SetPenColor(colour);
}

void BeginRoot() {
  const int width = CharWidth();
  const int height = CharHeight();
  if (width > 8) {
    ThickLines();
  } else {
    NormalLines();
  }
  // With characters of 8 by 8 and the pen at (100, 50), the corner is (106, 47), and the radicand
  // starts at (108, 50), on the line the pen came from.
  RootX = GetX() + width - 2;
  RootY = GetY() - 3;
  DrawLine(RootX, RootY, RootX + 2 - width / 2, RootY + 2 + height);
  DrawLineTo(GetX() - 3 * (width / 8), RootY + 3 + height / 3);
  DrawLineTo(RootX + 2 - width, GetY() + height / 4);
  NormalLines();
  MovePen(RootX + 2, RootY + 3);
}

void EndRoot() {
  NormalLines();
  // The pen's x is the right end of the bar, so the pen must still stand behind the radicand.
  DrawLine(RootX, RootY - 1, GetX(), RootY - 1);
  MovePen(GetX(), RootY + 3);
}

void SelectHalfSize(const TextSettings& style) {
  if (style.font == FontDefault || style.size >= 2) {
    // Halves rounding up: size 5 gives 3, and size 1 of the default font stays 1.
    SetTextStyle(style.font, style.direction, (style.size + 1) / 2);
    return;
  }
  if (style.size == 1) {
    SetUserCharSize(1, 4, 1, 4);
  } else {
    // Doubling the divisors halves the scale: 3/4 becomes 3/8.
    SetUserCharSize(UserCharSize.multX, 2 * UserCharSize.divX, UserCharSize.multY,
                    2 * UserCharSize.divY);
  }
  SetTextStyle(style.font, style.direction, UserTextSize);
}
