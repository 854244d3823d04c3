// Text measured in pixels, and frames of plain rectangles.
#include <algorithm>

#include "runtime/lesson_runtime.h"
#include "runtime/version.h"

namespace {

// Keeps numbers such as 3.5 and -2 whole.
bool BreakAllowedAfter(const Text255& text, int length) {
  // In "3.5" the digit after the point forbids a break; at the end of the text the next place
  // reads as a blank and allows it.
  return IsBreakChar(text[length - 1]) && !IsDigit(text[length]);
}

}  // namespace

const SmallTextOffsets ScriptOffsets = {
    .subscriptDrop = 2, .superscriptRise = 3, .stackedSuperscriptRise = 3};

int TextAdvance(const Text255& text) {
  return TextWidth(text);
}

int LayoutWidth(const Text255& text) {
  return TextWidthNoMarks(text);
}

void ClearTextLine(int x, int y, int width) {
  ClearBox(x, y, width, CharHeight());
}

int UsableRoom(int room) {
  return room;
}

bool FitsRoom(const Text255& text, int room) {
  return LayoutWidth(text) <= room;
}

// The text must be wider than the room: First gives the whole text for any larger count, so the
// search for tooLong would not end.
int FindLineBreak(const Text255& text, int room) {
  int tooLong = 1;
  while (FitsRoom(text.First(tooLong), room)) ++tooLong;
  for (int length = tooLong; length > 1; --length) {
    // The blank itself is left out, so it may be the character that no longer fits; any other
    // break character stays on the line and has to fit.
    if (text[length - 1] == ' ') return length - 1;
    if (length < tooLong && BreakAllowedAfter(text, length)) return length;
  }
  // With nowhere to break, the text is cut where the room ends, but at least one character is
  // taken.
  return std::max(1, tooLong - 1);
}

void SelectSmallerText(const TextSettings& style) {
  SelectHalfSize(style);
}

void DrawFrame(int x1, int y1, int x2, int y2, int border) {
  OrderCorners(x1, y1, x2, y2, false);
  // Saved before NormalLines changes the thickness, and put back at the end.
  const LineSettings line = GetLineSettings();
  const Colour colour = GetColor();
  NormalLines();
  SetColor(LineColour());
  for (const int ring : RingsOf(border)) Rectangle(x1 - ring, y1 - ring, x2 + ring, y2 + ring);
  MovePen(x1, y1);
  SetLineStyle(line.style, line.pattern, line.thickness);
  SetColor(colour);
}
