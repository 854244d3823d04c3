// Text in cells as wide as "X", and frames of four lines a ring.
#include <algorithm>

#include "runtime/tally03_version/tally03_runtime.h"
#include "runtime/version.h"

namespace {

// At least 1, so FindLineBreak cuts off at least one character and the loop in WriteWrapped comes
// to an end.
int CellsIn(int room) {
  return std::max(1, room / CharWidth());
}

}  // namespace

const SmallTextOffsets ScriptOffsets = {
    .subscriptDrop = 0, .superscriptRise = 2, .stackedSuperscriptRise = 0};

int TextAdvance(const Text255& text) {
  return text.Length() * CharWidth();
}

int LayoutWidth(const Text255& text) {
  return TextAdvance(text);
}

void ClearChars(int x, int y, int count) {
  // WriteText underlines at y + CharHeight(), one row below the cells, so that row is cleared only
  // while underlining is on.
  ClearArea(x, y, x + count * CharWidth() - 1, y + CharHeight() - (UnderlineOn ? 0 : 1));
}

void ClearTextLine(int x, int y, int width) {
  ClearChars(x, y, CellsIn(width));
}

// With characters 8 pixels wide, 30 pixels give 24. Less than one cell gives 0, which makes
// WriteWrapped start a new line.
int UsableRoom(int room) {
  return room - room % CharWidth();
}

bool FitsChars(const Text255& text, int count) {
  return text.Length() <= count;
}

bool FitsRoom(const Text255& text, int room) {
  return FitsChars(text, CellsIn(room));
}

// Searches backwards, starting one character past the room, since a blank there lets the line fill
// every cell. With 5 cells, "abcd, efg" breaks after "abcd,", and "ab-cdefg" after its hyphen,
// which stays on the line. A word without a break is cut at the last cell.
int FindLineBreak(const Text255& text, int room) {
  const int cells = CellsIn(room);
  for (int length = cells + 1; length > 1; --length) {
    if (text[length - 1] == ' ') return length - 1;
    if (length <= cells && IsBreakChar(text[length - 1])) return length;
  }
  return cells;
}

void SelectSmallerText(const TextSettings& style) {
  if (style.font == FontDefault && style.size < 2) {
    SetTextStyle(FontSmall, style.direction, 2);
  } else {
    SelectHalfSize(style);
  }
}

void DrawFrame(int x1, int y1, int x2, int y2, int border) {
  if ((x1 == x2 || y1 == y2) && border == 0) {
    DrawLine(x1, y1, x2, y2);
  } else {
    for (const int ring : RingsOf(border)) {
      const ScreenBox box = {x1 - ring, y1 - ring, x2 + ring, y2 + ring};
      // Each side stops one pixel short of the corner where the next begins, so no side draws over
      // another's corner.
      DrawLine(box.x1, box.y1, box.x2 - 1, box.y1);
      DrawLine(box.x2, box.y1, box.x2, box.y2 - 1);
      DrawLine(box.x2, box.y2, box.x1 + 1, box.y2);
      DrawLine(box.x1, box.y2, box.x1, box.y1 + 1);
    }
  }
  MovePen(x1, y1);
}
